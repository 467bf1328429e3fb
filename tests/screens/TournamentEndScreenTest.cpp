/*
 * Plays tournament levels through their screens: the search for opponents, the bracket between
 * matches and the end screen with its continue button. Start builds the level with both screens in
 * place, WinMatch drives a match to the human's win, and clicks on the bracket's button let the
 * level go on. Most checks wait on a condition with a time limit, since the level holds back its
 * seats until a screen reports that it is done. A separate test builds a small world of its own
 * and shows that the end screen's continue reloads the same level.
 */
#include "game/support/BracketScreen.hpp"
#include "game/support/GameFixture.hpp"

#include "flow/LevelLoader.hpp"
#include "screens/TournamentEndScreen.hpp"

#include <optional>

namespace zorbel::testing {
namespace {

// Whole tournament levels with the bracket screen on the screen layer and the
// end screen on the finish panel: the level waits for the screen's callbacks,
// and the tests press its continue button as the player would.
class TournamentScreensTest : public GameFixture {
protected:
    Zorbel& Start(int participants, bool tournament = true) {
        LevelOptions o;
        o.isTournament = tournament;
        o.participants = participants;
        o.screenLayer = true;
        // StartLevel calls this while it builds the level, so bracket and end are set once Start
        // returns. The lambda captures this, and the fixture outlives the call.
        o.addScreens = [this](World& w, UIManager& ui) {
            bracket.emplace(w, &ui.transform());
            // The level's UI and the end screen share one bracket screen: it serves the search and
            // the results between matches, and also the bracket shown after a loss.
            ui.lookingForOpponents = *bracket->screen;
            GameObject& endObject = w.CreateObject("TournamentEnd", &ui.finishGameContainer->transform());
            end = &endObject.AddComponent<TournamentEndScreen>();
            end->winContainer = w.CreateObject("Won", &endObject.transform());
            end->loseContainer = w.CreateObject("Lost", &endObject.transform());
            end->scoreLabel = w.CreateObject("Score", &endObject.transform()).AddComponent<Text>();
            end->loseLabel = w.CreateObject("MadeIt", &endObject.transform()).AddComponent<Text>();
            end->continueButton = w.CreateObject("Continue", &endObject.transform()).transform();
            end->lookingForOpponents = *bracket->screen;
        };
        return StartLevel(o);
    }
    // The first turn is open, which implies that the players have been seated.
    bool Seated() const { return controller->currentState() == Zorbel::State::WaitingForInput; }
    /// Plays the human's match to a win: the human answers, the computer's timer is run out.
    bool WinMatch() {
        // Taken before play starts, because the tournament's number goes up when the match is won.
        // After the final there is no next match, so GameOver ends the wait instead. The result is
        // false if neither happens within 120 s.
        const int round = controller->currentTournament()->roundNumber;
        return RunUntil([&] {
            if (HumanHoldsBomb()) HumanTypes(FreshWord());
            else if (AiHoldsBomb()) controller->OnRoundTimerFinished();
            return GameOver() || controller->currentTournament()->roundNumber > round;
        }, 120);
    }
    bool FinishShown() const { return screens->finishGameContainer->activeSelf(); }

    std::optional<BracketScreen> bracket;
    TournamentEndScreen* end = nullptr;
};

TEST_F(TournamentScreensTest, EachMatchWaitsForTheSearchAndThenForTheResultsContinueAndTheWinnerSeesNoBracket) {
    Zorbel& z = Start(4);
    ASSERT_TRUE(bracket && screens->lookingForOpponents);
    // Two seconds are too short for the search to end, so no player may be seated yet.
    world.Advance(2);
    EXPECT_TRUE(z.players().empty()) << "the search is still on";
    EXPECT_EQ(bracket->caption->text(), "Looking for players...");
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 6));
    EXPECT_EQ(bracket->screen->container->localScale(), glm::vec3(0)) << "the screen went before the seats came";

    ASSERT_TRUE(WinMatch());
    ASSERT_TRUE(RunUntil([&] { return bracket->screen->IsWaitingForContinue(); }, 5));
    EXPECT_EQ(bracket->caption->text(), "FINAL");
    // All four participants stay listed, those knocked out included.
    EXPECT_EQ(bracket->Rows().size(), 4u);
    // Waits far longer than the level needs by itself, to show that the click is what lets it go
    // on.
    world.Advance(5);
    EXPECT_TRUE(z.players().empty()) << "nobody is seated until the player goes on";
    ASSERT_TRUE(bracket->continueButton->Click());
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 5));
    EXPECT_EQ(z.currentTournament()->GetRoundLabel().value_or(""), "FINAL");

    ASSERT_TRUE(WinMatch());
    ASSERT_TRUE(RunUntil([&] { return FinishShown(); }, 5));
    // Noted in the frame the panel appears, as the start for timing the button below.
    const double shownAt = world.clock().time();
    EXPECT_TRUE(end->winContainer->activeSelf());
    EXPECT_FALSE(end->loseContainer->activeSelf());
    EXPECT_EQ(end->loseLabel->text(), "You made it to FINAL!") << "filled all the same";
    EXPECT_EQ(end->scoreLabel->text(), std::to_string(ScoreManager::GetScoreAsInt()));
    EXPECT_EQ(end->continueButton->localScale(), glm::vec3(0));
    ASSERT_TRUE(RunUntil([&] { return end->continueButton->localScale() == glm::vec3(1); }, 2));
    // The button reaches full size 0.75 s after the panel appears, give or take two frames of 1/60
    // s, because the conditions are checked between frames.
    EXPECT_NEAR(world.clock().time() - shownAt, 0.75, 2.0 / 60);
    // Leaves time for a bracket to appear before checking that there is none.
    world.Advance(1);
    EXPECT_TRUE(bracket->Rows().empty()) << "no bracket for the winner";
}

TEST_F(TournamentScreensTest, ALossShowsHowFarThePlayerGotAndTheBracketWithTheLossStruckThrough) {
    // A fixed seed makes the draws from Random repeat from run to run.
    Random::InitState(7);
    // Sixteen players put one win before the quarterfinals: 16 play, 8 go on, and the human then
    // loses among those 8.
    Zorbel& z = Start(16);
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 8));
    ASSERT_TRUE(WinMatch());
    ASSERT_TRUE(RunUntil([&] { return bracket->screen->IsWaitingForContinue(); }, 5));
    // Without this click the next match would never seat its players.
    bracket->continueButton->Click();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10));
    // The human lets the timer run out.
    ASSERT_TRUE(RunUntil([&] {
        // The human's timer alone is run out here; the computer players take their turns as usual
        // until the bomb comes round.
        if (HumanHoldsBomb()) z.OnRoundTimerFinished();
        return FinishShown();
    }, 30));
    EXPECT_FALSE(ScoreManager::GetLevelWon());
    EXPECT_TRUE(end->loseContainer->activeSelf());
    EXPECT_FALSE(end->winContainer->activeSelf());
    EXPECT_EQ(end->loseLabel->text(), "You made it to QUARTERFINALS!");
    ASSERT_TRUE(RunUntil([&] { return bracket->screen->canContinue(); }, 2));
    auto rows = bracket->Rows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(bracket->caption->text(), "QUARTERFINALS");
    // Each active loss mark adds 1: 8 lost in the first round and 4 in the quarterfinals, so 12 of
    // the 16 rows are marked.
    int out = 0;
    for (auto* row : rows) out += row->lossIndicator->activeSelf();
    EXPECT_EQ(out, 8 + 4) << "the first round's losers and this round's";
    // The lines are drawn over time, so they get a second to reach full length.
    world.Advance(1);
    for (auto* row : rows) {
        if (!row->lossIndicator->activeSelf()) continue;
        EXPECT_FLOAT_EQ(row->strikeThrough->fillAmount(), 1);
    }
    // After a loss no match is waiting on this bracket, unlike the one between matches. Its button
    // must still work, and the scale of zero below shows that it hid the screen.
    EXPECT_FALSE(bracket->screen->IsWaitingForContinue()) << "its continue only closes the bracket";
    bracket->continueButton->Click();
    world.Advance(1);
    EXPECT_EQ(bracket->screen->container->localScale(), glm::vec3(0));
}

TEST_F(TournamentScreensTest, ATableLevelsFinishLeavesTheEndScreenEmpty) {
    // Both screens are built here too, so an empty end screen is the result of the level's kind
    // and not of missing parts.
    Zorbel& z = Start(3, false);
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) z.OnRoundTimerFinished();
        return FinishShown();
    }, 60));
    // Longer than the 0.75 s the button takes to appear in a tournament, so a late one would be
    // caught.
    world.Advance(1);
    EXPECT_FALSE(end->winContainer->activeSelf());
    EXPECT_FALSE(end->loseContainer->activeSelf());
    EXPECT_EQ(end->continueButton->localScale(), glm::vec3(0)) << "nothing to play again from";
    EXPECT_TRUE(bracket->Rows().empty());
}

// The end screen's continue plays the same level again: unloaded, loaded anew, same number.
TEST(TournamentEndScreenContinueTest, ReloadsTheSameLevelWithoutRaisingItsNumber) {
    // Declared before the world and therefore destroyed after it, so the store is there for as
    // long as the world may use it.
    MemoryStore store;
    World world;
    world.UseStore(store);
    // Filled in when the Main scene is built, so it stays null until LoadScene has run.
    TournamentEndScreen* end = nullptr;
    world.scenes().SetBuildList({{"Main", [&](World& w, Scene&) {
                                      auto& main = w.CreateObject("Main");
                                      main.AddComponent<GameStates>();
                                      main.AddComponent<ScoreManager>();
                                      main.AddComponent<LevelLoader>().useUILoader = false;
                                      GameObject& screen = w.CreateObject("End");
                                      // The object is inactive before the end screen is added and
                                      // stays so; the test calls Continue on it directly.
                                      screen.SetActive(false);
                                      end = &screen.AddComponent<TournamentEndScreen>();
                                  }},
                                 {"Level1", [](World& w, Scene&) { w.CreateObject("Level1"); }},
                                 {"Level2", [](World& w, Scene&) { w.CreateObject("Level2"); }}});
    // Loading Main is enough: its components bring in Level1 without a further call from the test.
    world.scenes().LoadScene(0);
    world.Advance(1);
    GameObject* first = world.Find("Level1");
    ASSERT_NE(first, nullptr);
    // The id is copied because the object itself goes away with the unloaded level. Comparing ids
    // then tells a freshly loaded Level1 from one that was never unloaded.
    const ObjectId firstId = first->id();
    end->Continue();
    world.Advance(1);
    GameObject* again = world.Find("Level1");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->id(), firstId);
    // Level2 is in the build list so that a continue which moved on to the next level would show
    // up here.
    EXPECT_EQ(world.Find("Level2"), nullptr);
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 1);
}

}  // namespace
}  // namespace zorbel::testing
