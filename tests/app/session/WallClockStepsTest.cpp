// The window's real-time pacing, on a clock the test steps by hand.
#include "app/session/WallClockSteps.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Frames every `frame` seconds from `from` for `seconds`; returns the steps taken.
int Play(WallClockSteps& steps, double& now, double seconds, double frame, bool paused = false) {
    int taken = 0;
    for (const double end = now + seconds - 1e-9; now < end;) {
        now += frame;
        taken += steps.Take(now, paused);
    }
    return taken;
}

TEST(WallClockSteps, KeepsUpWithTheClockAtAnyFrameRateAndSpeed) {
    const struct {
        double frame, speed;
        int expected;
    } cases[] = {{kStep, 1, 60}, {1.0 / 30, 1, 60}, {1.0 / 144, 1, 60}, {kStep, 2, 120}, {kStep, 0.5, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        WallClockSteps steps(kStep, c.speed);
        double now = 0;
        steps.Take(now, false);
        EXPECT_NEAR(Play(steps, now, 1.0, c.frame), c.expected, 1);
    }
}

TEST(WallClockSteps, TimeAwayWhilePausedIsNotPlayedOnReturn) {
    WallClockSteps steps(kStep, 1);
    double now = 0;
    steps.Take(now, false);
    Play(steps, now, 1.0, kStep);
    EXPECT_EQ(Play(steps, now, 300.0, 0.1, true), 0);
    // Back: one frame's worth, not five minutes' worth.
    now += kStep;
    EXPECT_EQ(steps.Take(now, false), 1);
    EXPECT_NEAR(Play(steps, now, 1.0, kStep), 60, 1);
}

TEST(WallClockSteps, ALongStallIsCaughtUpOnlyAFewStepsAndThenDropped) {
    WallClockSteps steps(kStep, 1, 4);
    double now = 0;
    steps.Take(now, false);
    now += 5.0;
    EXPECT_EQ(steps.Take(now, false), 4);
    now += kStep;
    EXPECT_EQ(steps.Take(now, false), 1);
}

}  // namespace
}  // namespace zorbel
