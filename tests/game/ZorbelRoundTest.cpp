/*
 * Checks turn timing twice: on a ZorbelRound driven alone by the world's clock, and on the turn
 * lengths a running game hands out. The first test reads the timer and its fractions after known
 * advances, then stops a second run early. The second plays one short game per table row, collects
 * one duration per round, and unloads level and main scene before the next game starts.
 */
#include "support/GameFixture.hpp"

#include "game/ZorbelRound.hpp"

namespace zorbel::testing {
namespace {

class ZorbelRoundTest : public GameFixture {
protected:
    struct Owner : Behaviour {};
};

TEST_F(ZorbelRoundTest, CountsDownAfterItsDelayAndStopsWithoutFinishing) {
    GameObject& o = world.CreateObject("Owner");
    o.AddComponent<GameSettings>();
    Behaviour& owner = o.AddComponent<Owner>();
    int finished = 0;
    ZorbelRound round(3, 5.0f, [&] { ++finished; }, owner);
    round.StartTimer(0.25f);
    EXPECT_FLOAT_EQ(round.globalT(), 0.5f);
    // The first 0.25 s is the start delay, so 2.5 s of the 5 s turn are left.
    world.Advance(0.25 + 2.5);
    EXPECT_NEAR(round.timer(), 2.5f, 0.02f);
    EXPECT_NEAR(round.roundT(), 0.5f, 0.01f);
    EXPECT_NEAR(round.globalT(), 0.25f, 0.01f);
    world.Advance(2.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(round.IsTimerRunning());
    round.StartTimer(0.25f);
    world.Advance(1);
    round.StopTimer();
    // Ten seconds outlast the 5 s turn, so a stopped timer that still finished would raise the
    // count to 2.
    world.Advance(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(ZorbelRoundTest, TurnLengthsShrinkByRoundOrStayFixed) {
    struct Case {
        bool fixedTimer;
        std::vector<float> lengths;
        LevelTimerSettings level{};
    };
    // A level's own lengths stand in for the main scene's; what it leaves out (here the
    // change per round) stays the main scene's.
    LevelTimerSettings shorter;
    shorter.maxTimerDuration = 8;
    shorter.minTimerDuration = 3;
    LevelTimerSettings quickFixed;
    quickFixed.fixedTimerDuration = 4.5f;
    // Lengths drop by 1.5 s a round down to the minimum: with 8 and 3, the fifth would be 2 and is
    // held at 3.
    const Case cases[] = {Case{false, {10, 8.5f, 7, 5.5f, 4, 4}}, Case{true, {6, 6, 6}},
                          Case{false, {8, 6.5f, 5, 3.5f, 3, 3}, shorter}, Case{true, {4.5f, 4.5f, 4.5f}, quickFixed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedTimer);
        LevelOptions o;
        o.participants = 2;
        o.fixedTimer = c.fixedTimer;
        o.timer = c.level;
        Zorbel& z = StartLevel(o);
        std::vector<float> seen;
        ASSERT_TRUE(RunUntil([&] {
            // The round number exceeds the entries collected only on a round's first frame, so
            // each round is recorded once.
            if (z.currentRound() && (seen.empty() || z.roundNumber() > static_cast<int>(seen.size())))
                seen.push_back(z.currentRound()->duration());
            if (HumanHoldsBomb()) HumanTypes(FreshWord().empty() ? "zz" : FreshWord());
            return seen.size() >= c.lengths.size() || GameOver();
        }, 200));
        EXPECT_EQ(seen, c.lengths);
        world.DestroyImmediate(z.gameObject());
        world.DestroyImmediate(*world.Find("Main"));
    }
}

}  // namespace
}  // namespace zorbel::testing
