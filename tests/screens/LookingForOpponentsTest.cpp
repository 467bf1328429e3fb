/*
 * The LookingForOpponents screen is run on a BracketScreen, and game time is measured until its
 * rows, scores, strike-throughs and callbacks appear. TimeUntil steps the world until a condition
 * holds, and each measurement begins where the last one ended, so the order of the checks matters.
 * The search tests call Show with a new tournament. The results tests first move a bracket of
 * eight on with AfterFirstRound and then call ShowRound, which waits for the continue button if
 * there is one.
 */
#include "game/support/BracketScreen.hpp"

#include "game/ListShuffle.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace zorbel::testing {
namespace {

// The tolerances are multiples of this step. A wait can end up to a frame late, so a longer chain
// of waits is given more frames of slack.
constexpr double frame = 1.0 / 120;

// The first player is the human and has an empty flag; the others are AI with numbered names and
// flags, so a row can be traced back to its player.
std::vector<PlayerDetailsPtr> Players(int count) {
    std::vector<PlayerDetailsPtr> players;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<PlayerDetails>();
        p->isAi = i > 0;
        p->name = i == 0 ? "YOU" : "AI" + std::to_string(i);
        p->flag = i == 0 ? "" : "flag" + std::to_string(i);
        players.push_back(p);
    }
    return players;
}

class LookingForOpponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random state and the shuffle live outside the fixture. Both are set back so that the
        // order of a bracket does not depend on which tests ran before.
        Random::InitState(3);
        ListShuffle::Reset();
    }
    ZorbelTournament& Tournament(int count) {
        // Each call destroys the tournament made before it, so a reference from an earlier call
        // must not be used afterwards.
        tournament = std::make_unique<ZorbelTournament>(Players(count), true);
        return *tournament;
    }
    /// Steps until the condition holds; the game time it took, or -1 past the limit.
    double TimeUntil(const std::function<bool()>& condition, double limit = 10) {
        const double start = world.clock().time();
        // The condition is tested before the first step, so one that already holds takes 0 s. A
        // timeout gives -1, which falls outside the expected ranges and fails the check.
        while (!condition()) {
            if (world.clock().time() - start > limit) return -1;
            world.Step(frame);
        }
        return world.clock().time() - start;
    }
    std::vector<std::string> Names(const BracketScreen& s) const {
        std::vector<std::string> out;
        for (auto* row : s.Rows()) out.push_back(row->nameLabel->text());
        return out;
    }

    World world;
    std::unique_ptr<ZorbelTournament> tournament;
};

TEST_F(LookingForOpponentsTest, SortPutsPlayersStillInFirstThenByScoreKeepingTheStartingOrderOnTies) {
    // name, still in, score
    const std::vector<std::tuple<std::string, bool, int>> start = {
        {"out10", false, 10}, {"in3", true, 3}, {"tieA", true, 5}, {"out0", false, 0}, {"tieB", true, 5}, {"in9", true, 9},
    };
    std::vector<PlayerDetailsPtr> players;
    for (auto& [name, in, score] : start) {
        auto p = std::make_shared<PlayerDetails>();
        // The human is one of the two tied players, so the index also depends on the tie keeping
        // its starting order.
        p->isAi = name != "tieB";
        p->name = name;
        p->stillInGame = in;
        p->currentScore = score;
        players.push_back(p);
    }
    PlayerDetailsPtr human;
    // Starting from 99 shows that the sort writes the index itself, both when it finds a human and
    // when it does not.
    int index = 99;
    auto sorted = LookingForOpponents::SortPlayers(players, human, index);
    std::vector<std::string> names;
    for (auto& p : sorted) names.push_back(p->name);
    // Being in outranks any score: out10 has the most coins yet comes after in3. The tied pair
    // stays as it started, which puts tieB third, at index 2.
    EXPECT_EQ(names, (std::vector<std::string>{"in9", "tieA", "tieB", "in3", "out10", "out0"}));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(human, players[4]);

    // The human and index still hold the earlier result here, so a sort that finds no human has to
    // overwrite both.
    for (auto& p : players) p->isAi = true;
    LookingForOpponents::SortPlayers(players, human, index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(human, nullptr);
}

TEST_F(LookingForOpponentsTest, SearchOfSixteenRevealsTheHumanThenAnOpponentEveryTenthOfASecondThenHandsBack) {
    BracketScreen s(world, nullptr);
    ZorbelTournament& t = Tournament(16);
    int called = 0;
    s.screen->Show(t, [&] { ++called; });
    EXPECT_EQ(s.caption->text(), "Looking for players...");
    EXPECT_FALSE(s.screen->continueButton->activeSelf());

    EXPECT_NEAR(TimeUntil([&] { return !s.Rows().empty(); }), 0.5, 2 * frame) << "a frame, the fade, the scale-in";
    ASSERT_EQ(s.Rows().size(), 1u);
    EXPECT_EQ(s.Rows()[0]->nameLabel->text(), "YOU");
    EXPECT_EQ(s.Rows()[0]->nameLabel->color(), (Color{1, 1, 0, 1})) << "the human's row in the player colour";
    EXPECT_FALSE(s.Rows()[0]->flag->gameObject().activeSelf()) << "no flag picture, no flag";
    for (std::size_t shown = 2; shown <= 16; ++shown) {
        // Fifteen opponents a tenth of a second apart take 1.5 s in all. A timeout returns -1 and
        // names the row that failed to come.
        EXPECT_NEAR(TimeUntil([&] { return s.Rows().size() == shown; }), 0.1, 2 * frame) << shown;
        for (auto* row : s.Rows()) {
            EXPECT_FALSE(row->rankLabel->gameObject().activeSelf());
            // The last row brings the zero scores in the same moment.
            if (shown < 16) {
                EXPECT_FALSE(row->scoreContainer->activeSelf());
            }
        }
    }
    // Only the start of the flag name is checked, since any of the fifteen opponents may come
    // second.
    EXPECT_EQ(s.Rows()[1]->flag->sprite().substr(0, 4), "flag");
    EXPECT_EQ(s.caption->text(), "ROUND OF 16");
    for (auto* row : s.Rows()) {
        EXPECT_TRUE(row->scoreContainer->activeSelf());
        EXPECT_EQ(row->score->text(), "0");
    }
    // 1.5 s with the zero scores, the hide delay, the scale-out and the fade-out.
    EXPECT_NEAR(TimeUntil([&] { return called > 0; }), 1.5 + 1.0 + 0.25 + 0.25, 4 * frame);
    EXPECT_FLOAT_EQ(s.bg->alpha(), 0);
    EXPECT_EQ(s.screen->container->localScale(), glm::vec3(0));
    EXPECT_FALSE(s.screen->canContinue());
    // Two more seconds show that the callback is not repeated once the screen has closed.
    world.Advance(2);
    EXPECT_EQ(called, 1);
}

// The opponents' rows share the search's 1.5 s whatever the bracket's size: about 0.214 s
// apart for 8, 0.5 s for 4, the whole 1.5 s for the one opponent of 2.
TEST_F(LookingForOpponentsTest, SmallerSearchesSpreadTheirOpponentsOverTheSameSecondAndAHalf) {
    for (const auto& [players, interval] : std::vector<std::pair<int, double>>{{8, 1.5 / 7}, {4, 0.5}, {2, 1.5}}) {
        // Each pass builds its own screen in the shared world and waits for the callback before
        // the next begins, so the searches run one after another.
        BracketScreen s(world, nullptr);
        bool called = false;
        s.screen->Show(Tournament(players), [&] { called = true; });
        EXPECT_NEAR(TimeUntil([&] { return !s.Rows().empty(); }), 0.5, 2 * frame) << players;
        for (std::size_t shown = 2; shown <= static_cast<std::size_t>(players); ++shown)
            EXPECT_NEAR(TimeUntil([&] { return s.Rows().size() == shown; }), interval, 2 * frame)
                << players << " players, row " << shown;
        EXPECT_NEAR(TimeUntil([&] { return called; }), 1.5 + 1.0 + 0.25 + 0.25, 4 * frame) << players;
    }
}

TEST_F(LookingForOpponentsTest, WithoutABackgroundTheCallbackComesRightAfterTheScaleOut) {
    BracketScreen s(world, nullptr, {.bg = false});
    bool called = false;
    s.screen->Show(Tournament(2), [&] { called = true; });
    // A frame, the scale-in, one opponent after 1.5 s, 1.5 s of zeros, 1 s, the scale-out.
    EXPECT_NEAR(TimeUntil([&] { return called; }), 0.25 + 1.5 + 1.5 + 1.0 + 0.25, 6 * frame);
}

class RoundResultsTest : public LookingForOpponentsTest {
protected:
    /// A won round of eight: four of the seven opponents are out, and the bracket has moved on.
    ZorbelTournament& AfterFirstRound() {
        ZorbelTournament& t = Tournament(8);
        // The players are advanced first, then the round number goes up, and the matches are made
        // last so that they belong to the new round.
        t.AdvancePlayers(true);
        t.roundNumber += 1;
        t.InitMatches();
        return t;
    }
};

TEST_F(RoundResultsTest, EveryRowAtOnceWithRankAndScoreAndTheNewLossesStruckThroughLate) {
    BracketScreen s(world, nullptr);
    ZorbelTournament& t = AfterFirstRound();
    // A score of 1000 puts the human at the top of those still in, so the first row is known in
    // advance.
    for (auto& p : t.startingPlayers())
        if (!p->isAi) p->currentScore = 1000;
    PlayerDetailsPtr earlier;  // out before this round: drawn as an old loss
    for (auto& p : t.startingPlayers())
        if (p->lostThisRound && !earlier) {
            earlier = p;
            p->lostThisRound = false;
        }
    bool continued = false;
    s.screen->ShowRound(t, [&] { continued = true; });
    EXPECT_EQ(s.caption->text(), "SEMIFINALS");
    EXPECT_TRUE(s.screen->continueButton->activeSelf());
    EXPECT_TRUE(s.screen->roundWonContainer->activeSelf());

    ASSERT_NEAR(TimeUntil([&] { return !s.Rows().empty(); }), 0.5, 2 * frame);
    auto rows = s.Rows();
    ASSERT_EQ(rows.size(), 8u) << "all at once";
    PlayerDetailsPtr human;
    int index = 0;
    // Sorting again gives the order the rows should have, so row i can be compared with player i.
    // The sort itself is checked in a test of its own.
    auto sorted = LookingForOpponents::SortPlayers(t, human, index);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->rankLabel->text(), std::to_string(i + 1) + ".");
        EXPECT_TRUE(rows[i]->rankLabel->gameObject().activeSelf());
        EXPECT_EQ(rows[i]->nameLabel->text(), sorted[i]->name);
        EXPECT_EQ(rows[i]->score->text(), std::to_string(sorted[i]->currentScore));
        EXPECT_EQ(rows[i]->lossIndicator->activeSelf(), !sorted[i]->stillInGame) << i;
        // Showing a loss clears its mark, so a later display would treat it as an old one and
        // strike it through at once.
        EXPECT_FALSE(sorted[i]->lostThisRound) << "consumed by this display";
    }
    EXPECT_EQ(rows[0]->nameLabel->text(), "YOU") << "in, and the most coins";
    // Rows and sorted players share the same order, so a player's position gives the row. The
    // player must be in the list, or the index would run past the end.
    auto rowOf = [&](const PlayerDetailsPtr& p) { return rows[std::find(sorted.begin(), sorted.end(), p) - sorted.begin()]; };
    LookingForOpponentsRow* old = rowOf(earlier);
    LookingForOpponentsRow* fresh = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!sorted[i]->stillInGame && sorted[i] != earlier) fresh = rows[i];
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(old->strikeThrough->fillAmount(), 1) << "an old loss is struck through at once";
    EXPECT_EQ(old->nameLabel->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(fresh->strikeThrough->fillAmount(), 0);

    // The line waits 0.25 s and then fills for 0.5 s. At 0.5 s an even fill would stand at (0.5 -
    // 0.25) / 0.5 = 0.5, well inside the bounds below, and by 0.8 s it is full.
    world.Advance(0.25);
    EXPECT_LT(fresh->strikeThrough->fillAmount(), 0.1f) << "the line waits a quarter second";
    world.Advance(0.25);
    EXPECT_GT(fresh->strikeThrough->fillAmount(), 0.2f);
    EXPECT_LT(fresh->strikeThrough->fillAmount(), 0.8f);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(fresh->strikeThrough->fillAmount(), 1) << "and fills in half a second";
    EXPECT_EQ(fresh->nameLabel->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(s.screen->canContinue());
    EXPECT_TRUE(s.screen->IsWaitingForContinue());
    world.Advance(5);
    EXPECT_FALSE(continued) << "the results wait for the player";

    s.continueButton->Click();
    EXPECT_FALSE(s.screen->IsWaitingForContinue());
    EXPECT_NEAR(TimeUntil([&] { return continued; }), 0.5, 2 * frame) << "scale-out, then fade-out";
    EXPECT_TRUE(s.screen->canContinue()) << "until the next display begins";
}

TEST_F(RoundResultsTest, ContinueBeforeTheResultsAreCompleteDoesNothing) {
    BracketScreen s(world, nullptr);
    ZorbelTournament& t = AfterFirstRound();
    int continued = 0;
    s.screen->ShowRound(t, [&] { ++continued; });
    // The rows need about half a second to appear, so this click comes too early. The second that
    // follows shows that it is ignored and not kept for later.
    world.Advance(0.2);
    s.continueButton->Click();
    world.Advance(1);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(s.screen->container->localScale(), glm::vec3(1)) << "still up";
    // The second click falls during the closing and must not call back again.
    s.continueButton->Click();
    s.continueButton->Click();
    world.Advance(1);
    EXPECT_EQ(continued, 1);
}

TEST_F(RoundResultsTest, WithoutAContinueButtonTheResultsCloseThemselves) {
    BracketScreen s(world, nullptr, {.continueButton = false});
    bool continued = false;
    // Those parts add up to 3 s, and no click is needed at any point.
    s.screen->ShowRound(AfterFirstRound(), [&] { continued = true; });
    // A frame, fade and scale in, a second on screen, the hide delay, scale and fade out.
    EXPECT_NEAR(TimeUntil([&] { return continued; }), 0.5 + 1.0 + 1.0 + 0.5, 4 * frame);
}

TEST_F(RoundResultsTest, ResetVisibleHidesTheScreenAndDropsItsRows) {
    BracketScreen s(world, nullptr);
    s.screen->ShowRound(AfterFirstRound(), nullptr);
    world.Advance(1);
    ASSERT_EQ(s.Rows().size(), 8u);
    // The screen is hidden while the results are up and waiting, so this must work without the
    // continue button having been pressed.
    s.screen->ResetVisible();
    EXPECT_EQ(s.screen->container->localScale(), glm::vec3(0));
    EXPECT_FALSE(s.bg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.bg->alpha(), 0);
    EXPECT_EQ(s.bg->color().r, 0) << "only the alpha goes";
    EXPECT_FALSE(s.screen->roundWonContainer->activeSelf());
    // The rows are checked after one more step, which gives their removal a frame to take effect.
    world.Step(frame);
    EXPECT_EQ(s.rows->childCount(), 0);
    // The background's own alpha is now 0, so the designed value has to be remembered apart from
    // it; otherwise the next fade-in would have nothing to rise to.
    EXPECT_FLOAT_EQ(s.screen->bgAlpha(), 0.8f) << "the designed alpha is kept for the next fade-in";
}

}  // namespace
}  // namespace zorbel::testing
