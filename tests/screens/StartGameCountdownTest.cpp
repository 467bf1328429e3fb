/*
 * Checks the 3-2-1 countdown shown in the start pause of a tournament match. MakeCountdown builds
 * it, AddListeners ties it to a started level, and the tests then read its number and the scale of
 * its container, where zero means hidden. It must run in the first round of each match, stay away
 * in later rounds and table games, and end just as the first turn opens.
 */
#include "game/support/GameFixture.hpp"

#include "screens/StartGameCountdown.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

class StartGameCountdownTest : public GameFixture {
protected:
    void MakeCountdown() {
        GameObject& scale = world.CreateObject("CountdownScale");
        text = &world.CreateObject("CountdownText", &scale.transform()).AddComponent<Text>();
        // Built as the main scene is: the parts are in place when it wakes.
        World::BuildScope build(world);
        // The build scope lasts until this method returns, so the container and label are assigned
        // before the component wakes. Waking sets the scale to 0 and the text to "3", which needs
        // both.
        countdown = &world.CreateObject("Countdown").AddComponent<StartGameCountdown>();
        countdown->scaleContainer = scale.transform();
        countdown->label = text;
    }
    float Scale() const { return countdown->scaleContainer->localScale().x; }

    // What the countdown shows on each frame of the next `seconds`: each number with the
    // largest scale it reached, in the order the numbers came.
    std::vector<std::pair<std::string, float>> Watch(double seconds) {
        std::vector<std::pair<std::string, float>> seen;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            world.Step(1.0 / 60);
            // Hidden frames are skipped, so a countdown that never runs gives an empty list,
            // whatever text the label holds.
            if (Scale() <= 0) continue;
            // Each new number starts at scale 0 and the next line raises it to the largest scale
            // seen. Comparing with the last entry alone keeps the order, and a number that came
            // back would be listed twice.
            if (seen.empty() || seen.back().first != text->text()) seen.emplace_back(text->text(), 0.f);
            seen.back().second = std::max(seen.back().second, Scale());
        }
        return seen;
    }

    StartGameCountdown* countdown = nullptr;
    Text* text = nullptr;
};

TEST_F(StartGameCountdownTest, WakesHiddenOnThree) {
    MakeCountdown();
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(text->text(), "3");
}

TEST_F(StartGameCountdownTest, CountsThreeTwoOneOverTheStartPauseOfAMatchAndEndsAsTheFirstTurnBegins) {
    MakeCountdown();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    countdown->AddListeners(z);
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    // The round exists before its first turn opens; the countdown fills the time between.
    EXPECT_TRUE(countdown->countdown().IsActive());
    // The three samples fall at about 0.3, 0.8 and 1.47 s into the countdown, each while a
    // different number is up.
    world.Advance(0.3);
    EXPECT_EQ(text->text(), "3");
    EXPECT_FLOAT_EQ(Scale(), 1) << "popped in over the first 0.1 s";
    world.Advance(0.5);
    EXPECT_EQ(text->text(), "2");
    world.Advance(0.67);
    EXPECT_EQ(text->text(), "1");
    ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::WaitingForInput; }, 1));
    EXPECT_FALSE(countdown->countdown().IsActive()) << "the countdown lasts the start pause exactly";
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(StartGameCountdownTest, EachNumberPopsToFullSizeInTurn) {
    MakeCountdown();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    countdown->AddListeners(z);
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    const auto seen = Watch(2.1);
    using ::testing::Pair;
    // The pairs compare exactly, so a peak of 1.0 means that each number reaches full size and
    // never overshoots it.
    EXPECT_THAT(seen, ::testing::ElementsAre(Pair("3", 1.0f), Pair("2", 1.0f), Pair("1", 1.0f)));
}

TEST_F(StartGameCountdownTest, NoCountdownInTheSecondRoundOfAMatch) {
    MakeCountdown();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    countdown->AddListeners(z);
    // Playing fresh words keeps the human from running out of time while the match moves on to its
    // second round.
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        return z.roundNumber() == 2;
    }, 30));
    // Empty means that the scale stayed at zero for the whole 2.1 s, long enough for a full
    // countdown.
    EXPECT_TRUE(Watch(2.1).empty());
}

TEST_F(StartGameCountdownTest, ATableGameHasNoCountdown) {
    MakeCountdown();
    Zorbel& z = StartLevel({.participants = 3});
    countdown->AddListeners(z);
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    EXPECT_FALSE(countdown->countdown().IsActive());
    EXPECT_TRUE(Watch(2.1).empty());
}

TEST_F(StartGameCountdownTest, TheNextMatchCountsDownAgain) {
    MakeCountdown();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    countdown->AddListeners(z);
    // The human answers and the computer players are timed out, so the human survives to the next
    // match. The number awaited is the tournament's round, which counts matches, unlike the
    // controller's own roundNumber used above.
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        else if (AiHoldsBomb()) z.OnRoundTimerFinished();
        return z.currentTournament()->roundNumber == 2;
    }, 60));
    // The listeners were added once, before the first match, and must serve this one too. Watching
    // starts as the countdown turns active, so none of the three numbers is missed.
    ASSERT_TRUE(RunUntil([&] { return countdown->countdown().IsActive(); }, 10));
    EXPECT_EQ(Watch(2.1).size(), 3u);
}

}  // namespace
}  // namespace zorbel::testing
