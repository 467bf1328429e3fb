/*
 * Plays tournament levels and checks what happens between matches. Each match seats the human
 * against one computer; the human answers, then the computer's timer is ended early. The winner
 * takes the loser's coins, the bracket moves to the next round and a new pair is seated, until the
 * final is won or the human loses. As the final does not advance the round number, loops that wait
 * for a match to end must also watch for the end of the game.
 */
#include "support/GameFixture.hpp"

#include "game/PlayerDetails.hpp"
#include "game/ZorbelTournament.hpp"

namespace zorbel::testing {
namespace {

class ZorbelTournamentGameTest : public GameFixture {
protected:
    /// Plays the human's match: the human answers, the computer's timer is run out.
    void WinMatch() {
        Zorbel& z = *controller;
        // Read before play begins, because a higher number is how the loop learns that the match
        // was won.
        const int round = z.currentTournament()->roundNumber;
        // A failed ASSERT leaves only this helper, and the calling test carries on with its own
        // checks.
        ASSERT_TRUE(RunUntil([&] {
            if (HumanHoldsBomb()) HumanTypes(FreshWord());
            else if (AiHoldsBomb()) z.OnRoundTimerFinished();
            return GameOver() || z.currentTournament()->roundNumber > round;
        }, 120));
    }
};

TEST_F(ZorbelTournamentGameTest, SixteenWonMatchByMatch) {
    LevelOptions o;
    o.isTournament = true;
    o.participants = 16;
    Zorbel& z = StartLevel(o);
    int gameStarts = 0, tournamentRounds = 0;
    z.OnGameStart.Subscribe(z.token(), [&] { ++gameStarts; });
    z.OnTournamentRoundFinished.Subscribe(z.token(), [&] { ++tournamentRounds; });
    ASSERT_NE(z.currentTournament(), nullptr);
    std::vector<std::string> labels;
    // Sixteen players halve to 8, 4 and 2, which makes four matches.
    for (int match = 0; match < 4; ++match) {
        ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::WaitingForInput; }, 10)) << match;
        labels.push_back(z.currentTournament()->GetRoundLabel().value_or("?"));
        // Rounds and turn lengths start afresh in each match: round 1 with the full 10 s, however
        // far the last match had shrunk them.
        EXPECT_EQ(z.roundNumber(), 1);
        EXPECT_FLOAT_EQ(z.currentRound()->duration(), 10);
        ZorbelPlayer* opponent = AsPlayer(z.players()[1].get());
        ASSERT_NE(opponent, nullptr);
        // Both players' details are fetched before the match, since winning it seats a new pair
        // and the opponent pointer may then be out of date.
        auto human = z.actualPlayer()->myPlayerDetails;
        auto rival = opponent->myPlayerDetails;
        WinMatch();
        EXPECT_EQ(rival->currentScore, 0) << "the winner takes the loser's coins";
        EXPECT_GT(human->currentScore, 0);
        // Used words are forgotten after each match, so a word may be played again in the next.
        EXPECT_TRUE(z.words().empty());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"ROUND OF 16", "QUARTERFINALS", "SEMIFINALS", "FINAL"}));
    EXPECT_EQ(gameStarts, 1) << "raised for the first match only";
    EXPECT_EQ(tournamentRounds, 4);
    EXPECT_EQ(z.currentTournament()->roundNumber, 4) << "no advance after the final";
    EXPECT_EQ(resultsClosedFor, 4) << "round results after each match but the final";
    world.Advance(2);  // the final's last coins land
    ASSERT_EQ(z.players().size(), 2u) << "the final's seats stay";
    // The chest counts coins as they land while the score changes at once, so the two are compared
    // after the flight.
    EXPECT_EQ(AsPlayer(z.actualPlayer())->coinToChestAnimator->coinCount, z.actualPlayer()->myPlayerDetails->currentScore)
        << "the chest ends where the score does";
    EXPECT_EQ(AsPlayer(z.players()[1].get())->coinToChestAnimator->coinCount, 0);
    EXPECT_TRUE(GameOver());
    EXPECT_TRUE(log.Has(LogLevel::Info, "WIN"));
    EXPECT_TRUE(ScoreManager::GetLevelWon());
    EXPECT_FLOAT_EQ(ScoreManager::GetScoreAsFloat(), static_cast<float>(z.actualPlayer()->myPlayerDetails->currentScore));
}

TEST_F(ZorbelTournamentGameTest, GameStartIsRaisedOnceAndALostQuarterfinalEndsTheLevel) {
    LevelOptions o;
    o.isTournament = true;
    o.participants = 16;
    Random::InitState(7);
    Zorbel& z = StartLevel(o);
    int gameStarts = 0;
    z.OnGameStart.Subscribe(z.token(), [&] { ++gameStarts; });
    // The handler was added before this wait, so it hears the one GameStart, and the quarterfinal
    // must not raise another.
    world.Advance(0.1);  // seating has begun: before StartGame
    WinMatch();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10));
    EXPECT_EQ(z.currentTournament()->GetRoundLabel().value_or(""), "QUARTERFINALS");
    // The human types nothing in the quarterfinal, and 15 s is enough for the 10 s turn and the
    // pause before the end.
    ASSERT_TRUE(RunUntil([&] { return GameOver(); }, 15));
    EXPECT_EQ(gameStarts, 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "LOSE"));
    EXPECT_EQ(z.currentTournament()->roundNumber, 2) << "the round the human lost in";
    EXPECT_FALSE(z.actualPlayer()->myPlayerDetails->stillInGame);
}

TEST_F(ZorbelTournamentGameTest, AChestGoneMidStealLeavesTheControllerToGoOn) {
    LevelOptions o;
    o.isTournament = true;
    o.participants = 4;
    Zorbel& z = StartLevel(o);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10));
    HumanTypes(FreshWord());
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }, 10));
    world.Advance(1.5);  // the human's coins have landed
    ZorbelPlayer* opponent = AsPlayer(z.currentPlayer());
    // Sets the chest's own count, which is the amount the steal then reports in the log.
    opponent->coinToChestAnimator->SetCoinCount(6);  // something to steal
    z.OnRoundTimerFinished();
    ASSERT_TRUE(RunUntil([&] { return log.Has(LogLevel::Info, "Steal 6 coins!"); }, 3));
    world.Advance(0.5);  // coins in the air
    // Removes the chest the coins are flying to. If the controller waited for their landing, the
    // round number would stay at 1 and the 5 s would run out.
    world.Destroy(AsPlayer(z.actualPlayer())->coinToChestAnimator->gameObject());
    ASSERT_TRUE(RunUntil([&] { return z.currentTournament()->roundNumber == 2; }, 5))
        << "the bracket advances without the chest";
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10)) << "and the final is seated";
    EXPECT_EQ(z.currentTournament()->GetRoundLabel().value_or(""), "FINAL");
}

TEST_F(ZorbelTournamentGameTest, TheScreenLayerSeatsEachMatchSlidesTheKeyboardAndShowsTheFinish) {
    LevelOptions o;
    o.isTournament = true;
    o.participants = 8;
    o.screenLayer = true;
    Zorbel& z = StartLevel(o);
    // This tween hides the keyboard, so running it backwards brings the keyboard into view.
    const Tween& slide = screens->keyboardHide();
    for (const char* label : {"QUARTERFINALS", "SEMIFINALS", "FINAL"}) {
        ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10)) << label;
        EXPECT_EQ(z.currentTournament()->GetRoundLabel().value_or(""), label);
        EXPECT_TRUE(slide.IsActive() && slide.IsBackwards()) << "the keyboard slides in for the human's turn";
        EXPECT_FALSE(screens->finishGameContainer->activeSelf());
        HumanTypes(FreshWord());
        // Checked without stepping the world: the slide must turn round in the same call that
        // accepts the word.
        EXPECT_FALSE(slide.IsBackwards()) << "and out once the word is taken";
        ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }, 10));
        // Ending the computer's turn wins the match, and the next pass waits for the following
        // pair to be seated.
        z.OnRoundTimerFinished();
    }
    ASSERT_TRUE(RunUntil([&] { return screens->finishGameContainer->activeSelf(); }, 10));
    EXPECT_TRUE(GameOver());
    EXPECT_TRUE(ScoreManager::GetLevelWon());
    // Eight players need three matches, and the number stays at 3 after the final.
    EXPECT_EQ(z.currentTournament()->roundNumber, 3);
}

}  // namespace
}  // namespace zorbel::testing
