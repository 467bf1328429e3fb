/*
 * Plays table games on a stepped clock and checks how the controller seats players, passes the
 * bomb, judges words, closes turns and decides the winner. A typical test starts a level, runs the
 * world until a certain seat holds the bomb, then acts for it: the human types, and a computer is
 * blown up by calling OnRoundTimerFinished early. An accepted word or a timer end closes the turn,
 * and the bomb moves on after an animation. Some tests hand words straight to JudgeWord or
 * OnPlayerSubmittedCorrectWord to reach one step without typing.
 */
#include "support/GameFixture.hpp"

#include "game/ZorbelTournament.hpp"
#include "game/PlayerDetails.hpp"
#include "players/CPIVideoController.hpp"
#include "words/Utf8.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

class ZorbelTest : public GameFixture {};

TEST_F(ZorbelTest, SeatsFiveAndGivesTheFirstSeatTheBombAfterTheStartPause) {
    std::vector<std::string> events;
    Zorbel& z = StartLevel();
    // The level has only begun to seat players when StartLevel returns, so handlers added here
    // still catch the very first event.
    z.OnGameStart.Subscribe(z.token(), [&] { events.push_back("GameStart"); });
    z.OnBeforeRoundStarted.Subscribe(z.token(), [&] { events.push_back("BeforeRoundStarted"); });
    z.OnRoundStarted.Subscribe(z.token(), [&] { events.push_back("RoundStarted"); });
    // The state's number is added to the event text to show that the state is already 1 when the
    // change is announced. In "AI Player 0 1" the 0 belongs to the seat's name.
    z.OnPlayerChange.Subscribe(z.token(), [&](ZorbelSeat& p) {
        events.push_back("PlayerChange " + p.gameObject().name() + " " +
                         std::to_string(static_cast<int>(z.currentState())));
    });
    // This stops at 0.95 s. Seats appear at about 0, 0.25, 0.5 and 0.75 s, and the fifth is due at
    // 1 s.
    world.Advance(4 * 0.25 - 0.05);
    EXPECT_EQ(z.players().size(), 4u) << "seats appear a quarter second apart";
    ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::WaitingForInput; }, 5));
    ASSERT_EQ(z.players().size(), 5u);
    EXPECT_EQ(z.actualPlayer(), z.players()[1].get()) << "the human sits at the settings' default index";
    EXPECT_EQ(z.actualPlayer()->gameObject().name(), "Actual player");
    EXPECT_EQ(z.players()[3]->gameObject().name(), "AI Player 3");
    EXPECT_EQ(z.currentPlayer(), z.players()[0].get());
    EXPECT_THAT(events, ::testing::ElementsAre("GameStart", "BeforeRoundStarted", "RoundStarted",
                                               "PlayerChange AI Player 0 1"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "StartGame!"));
    EXPECT_TRUE(z.bomb->activeSelf());
}

TEST_F(ZorbelTest, HumanTypingIsAcceptedScoredAndTheWordRefusedForTheRestOfTheGame) {
    Zorbel& z = StartLevel();
    std::vector<std::pair<bool, std::string>> validations;
    z.OnWordValidation.Subscribe(z.token(), [&](bool ok, const std::string& m) { validations.emplace_back(ok, m); });
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    // The computer at seat 0 answered the same letter just before: its word is taken.
    ASSERT_EQ(z.words().size(), 1u);
    const std::string computers = z.GetLastWord();
    ASSERT_EQ(static_cast<char32_t>(computers[0]), RuleLetter());
    // The word fits the current letter and is long enough, so having been used is the one reason
    // left to refuse it.
    HumanTypes(computers);
    ASSERT_FALSE(validations.empty());
    EXPECT_EQ(validations.back(), std::make_pair(false, std::string("Already used word!")));
    EXPECT_EQ(z.currentState(), Zorbel::State::WaitingForInput) << "a refusal keeps the bomb with the seat";
    // The count is still 1, from the computer's turn: a refused word does not count as a played
    // turn.
    EXPECT_EQ(z.roundPlayerCount(), 1);

    ZorbelPlayer* human = AsPlayer(z.actualPlayer());
    // A refused word stays typed, so it must be deleted letter by letter or the next word would be
    // added to its end.
    for (std::size_t i = 0; i < computers.size(); ++i) human->PlayerDeletedLetter();
    const std::string word = FreshWord();
    ASSERT_FALSE(word.empty());
    // Typing one letter too many and deleting it proves that the submitted text is what remains
    // after the edit, not what was typed.
    HumanTypes(word + "x", false);
    human->PlayerDeletedLetter();
    human->PlayerSubmitWord();
    EXPECT_EQ(z.currentState(), Zorbel::State::EndTurnAnimation);
    EXPECT_EQ(z.GetLastWord(), word);
    // The human's first accepted word makes the score equal to its length, one point a letter.
    EXPECT_EQ(human->myPlayerDetails->currentScore, static_cast<int>(word.size()));
    EXPECT_EQ(validations.back(), std::make_pair(true, std::string()));
    EXPECT_FALSE(z.IsValidWordThisRound(word));
    EXPECT_FALSE(z.IsValidWordThisRound(""));
    EXPECT_EQ(z.words(), (std::vector<std::string>{computers, word}));
}

TEST_F(ZorbelTest, TimerEndAcceptsTheHumansValidUnsubmittedWord) {
    Zorbel& z = StartLevel();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    const std::string word = FreshWord();
    // The second argument leaves the word typed but not sent, so only the end of the timer can
    // hand it in.
    HumanTypes(word, false);
    const int before = ActiveSeats();
    // The wait of 11 s outlasts a first turn of 10 s, so the timer runs out by itself here.
    ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::EndTurnAnimation; }, 11));
    EXPECT_TRUE(z.actualPlayer()->isActiveInGame());
    EXPECT_EQ(z.GetLastWord(), word);
    EXPECT_EQ(ActiveSeats(), before);
}

TEST_F(ZorbelTest, TimerEndBlowsUpAComputerStillTypingAndTheNextSeatKeepsTheLetter) {
    Zorbel& z = StartLevel();
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }));
    ZorbelPlayer* ai = AsPlayer(z.currentPlayer());
    const char32_t letter = RuleLetter();
    world.Advance(0.3);  // it has started thinking or typing
    // Ends the turn while the computer's move is still under way, so that move has to be cancelled
    // along with the seat.
    z.OnRoundTimerFinished();
    EXPECT_FALSE(ai->isActiveInGame());
    EXPECT_FALSE(z.bomb->activeSelf()) << "the bomb is parked after the explosion";
    // Counted after the explosion. The second that follows gives a leftover typing routine time to
    // submit and be noticed.
    const std::size_t words = z.words().size();
    world.Advance(1.0);
    EXPECT_EQ(z.words().size(), words) << "a blown-up computer submits nothing";
    EXPECT_NE(z.currentPlayer(), ai);
    // The seats form a ring of five, so the holder after seat 4 would be seat 0.
    EXPECT_EQ(z.currentPlayer(), z.players()[(ai->index + 1) % 5].get()) << z.currentPlayer()->gameObject().name();
    EXPECT_EQ(RuleLetter(), letter);
    EXPECT_TRUE(z.bomb->activeSelf()) << "the next holder gets the bomb back in view";
}

TEST_F(ZorbelTest, AcceptedWordRejectedWordAndTimerEndCloseATurnOnlyOnce) {
    Zorbel& z = StartLevel();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    ZorbelPlayer* human = AsPlayer(z.actualPlayer());
    const std::string word = FreshWord();
    const std::size_t wordsBefore = z.words().size();
    z.OnPlayerSubmittedCorrectWord(*human, word);
    const int score = human->myPlayerDetails->currentScore;
    // The first call has already closed the turn. The repeat must add neither score nor word, and
    // the timer end after it must not blow up a seat that has answered.
    z.OnPlayerSubmittedCorrectWord(*human, word);
    z.OnRoundTimerFinished();
    EXPECT_EQ(human->myPlayerDetails->currentScore, score);
    EXPECT_TRUE(human->isActiveInGame());
    EXPECT_EQ(z.words().size(), wordsBefore + 1);
    // A seat not holding the bomb cannot end someone else's turn.
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }));
    // The human is not the current holder now, so the call is ignored and the computer's turn
    // stays open.
    z.OnPlayerSubmittedCorrectWord(*human, "zzz");
    EXPECT_EQ(z.currentState(), Zorbel::State::WaitingForInput);
}

TEST_F(ZorbelTest, HumanEliminatedWithThreeComputersLeftLoses) {
    Zorbel& z = StartLevel();
    // Blowing up seat 0 first leaves the human and three computers, so the loss cannot come from
    // being the last two.
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb() && z.currentPlayer() == z.players()[0].get(); }));
    z.OnRoundTimerFinished();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    // Nothing is typed for the human, so the turn's own timer eliminates the seat within the 15 s
    // allowed.
    ASSERT_TRUE(RunUntil([&] { return !z.actualPlayer()->isActiveInGame(); }, 15));
    EXPECT_FALSE(GameOver()) << "the end waits a second";
    // The end comes one second after the elimination; the extra 0.1 s leaves room for frame steps.
    ASSERT_TRUE(RunUntil([&] { return GameOver(); }, 1.1));
    EXPECT_FALSE(z.actualPlayer()->isActiveInGame());
    int aiLeft = 0;
    for (auto& s : z.players()) aiLeft += s->isAi && s->isActiveInGame();
    EXPECT_EQ(aiLeft, 3);
    EXPECT_TRUE(log.Has(LogLevel::Info, "LOSE"));
    EXPECT_FALSE(log.Has(LogLevel::Info, "WIN"));
    EXPECT_FALSE(ScoreManager::GetLevelWon());
}

TEST_F(ZorbelTest, LastComputerEliminatedWins) {
    Zorbel& z = StartLevel();
    // The condition also plays the game: each frame it answers for the human or blows up the
    // computer holding the bomb. The check for the end comes first, so no move is made in a
    // finished game.
    ASSERT_TRUE(RunUntil([&] {
        if (GameOver()) return true;
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        else if (AiHoldsBomb()) z.OnRoundTimerFinished();
        return false;
    }, 120));
    EXPECT_TRUE(z.actualPlayer()->isActiveInGame());
    for (auto& s : z.players())
        if (s->isAi) {
            EXPECT_FALSE(s->isActiveInGame());
        }
    EXPECT_TRUE(log.Has(LogLevel::Info, "WIN"));
    EXPECT_TRUE(ScoreManager::GetLevelWon());
    EXPECT_FLOAT_EQ(ScoreManager::GetScoreAsFloat(), static_cast<float>(z.actualPlayer()->myPlayerDetails->currentScore));
}

TEST_F(ZorbelTest, ADemoRecordingPlaysTheScriptFromTheLetterL) {
    world.application().SetDevelopmentBuild(true);
    LevelOptions o;
    o.participants = 2;
    o.useRandomLetter = false;
    o.changeRuleAfterEachPlayer = true;  // each word's last letter starts the next
    Zorbel& z = StartLevel(o);
    CPIVideoController& script = world.CreateObject("Video").AddComponent<CPIVideoController>();
    ASSERT_TRUE(CPIVideoController::isEnabled());
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }, 5));
    EXPECT_EQ(RuleLetter(), U'l');
    // A demo turn lasts 4 s instead of the usual 10 s of a first round.
    EXPECT_FLOAT_EQ(z.currentRound()->duration(), 4);
    const double given = world.clock().time();
    ASSERT_TRUE(RunUntil([&] { return !z.words().empty(); }, 4));
    EXPECT_EQ(z.words()[0], "lover") << "taken from the script, not the word list";
    // 0.75 s of thought, five typing pauses of 0.15-0.2 s and 0.1 s before sending.
    EXPECT_GE(world.clock().time() - given, 0.75 + 5 * 0.15 + 0.1 - 0.02);
    EXPECT_LE(world.clock().time() - given, 0.75 + 5 * 0.2 + 0.1 + 0.05);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 2));
    // The last letter of "lover" becomes the next seat's letter.
    EXPECT_EQ(RuleLetter(), U'r');
    EXPECT_EQ(script.wordIndex, 1) << "the human seat's move takes the next word, keeping the script in step";
    script.gameObject().SetActive(false);
    world.Destroy(script.gameObject());
}

// The rule the controller sets wants two letters at least: the rule's letter alone is refused by
// the length rule, before any word source is asked whether it knows it.
TEST_F(ZorbelTest, TheRulesLetterAloneIsTooShort) {
    Zorbel& z = StartLevel();
    ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::WaitingForInput; }, 5));
    std::string bare, message;
    utf8::Append(bare, RuleLetter());
    EXPECT_FALSE(z.JudgeWord(bare, message));
    EXPECT_EQ(message, "Word too short");
}

// A level that takes words of four letters or more refuses a three-letter word the player
// submits, before the dictionary is asked, and keeps the bomb with the player.
TEST_F(ZorbelTest, ALevelsOwnShortestWordIsTheLengthRule) {
    LevelOptions o;
    o.minimumWordLength = 4;
    Zorbel& z = StartLevel(o);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    std::string word, message;
    utf8::Append(word, RuleLetter());
    // The letter and "zz" make three, one below the minimum of 4. One more z passes the length
    // rule, so the word, refused again, must get another message.
    word += "zz";
    EXPECT_FALSE(z.JudgeWord(word, message));
    EXPECT_EQ(message, "Word too short");
    word += "z";
    EXPECT_FALSE(z.JudgeWord(word, message));
    EXPECT_NE(message, "Word too short");
    EXPECT_EQ(z.MinimumWordLength(), 4);
}

// Coins and score grow by the word's letters: "café" is five bytes and four letters.
TEST_F(ZorbelTest, AWordEarnsOneCoinALetterWhateverItsBytes) {
    Zorbel& z = StartLevel();
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    ZorbelSeat& human = *z.actualPlayer();
    const int before = human.myPlayerDetails->currentScore;
    // Reported directly as accepted, so the word need not be in the list or fit the letter.
    // Counting bytes would add 5 here.
    z.OnPlayerSubmittedCorrectWord(human, "café");
    EXPECT_EQ(human.myPlayerDetails->currentScore, before + 4);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Actual player add 4 coins"));
}

}  // namespace
}  // namespace zorbel::testing
