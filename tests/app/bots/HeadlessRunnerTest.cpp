// The headless front end's pacing: a slow run's long frame is slept in short slices
// that see a stop signal, so Ctrl-C and SIGTERM end it at once.
#include "app/bots/HeadlessRunner.hpp"
#include "app/session/StopSignal.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace zorbel {
namespace {

TEST(HeadlessRunnerTest, SleepsInShortSlicesAndStopsAtOnceOnASignal) {
    StopSignal stop;
    double now = 100;
    std::vector<double> slept;
    auto clock = [&] { return now; };
    auto sleep = [&](double seconds) {
        slept.push_back(seconds);
        now += seconds;
        if (slept.size() == 3) std::raise(SIGTERM);
    };
    // One frame at the slowest speed the options allow.
    HeadlessRunner::SleepUntil(now + 1.0 / 60 / 0.01, stop, clock, sleep);
    ASSERT_TRUE(stop.requested());
    EXPECT_EQ(slept.size(), 3u);
    for (double s : slept) EXPECT_LE(s, HeadlessRunner::slice);

    StopSignal fresh;
    slept.clear();
    const double deadline = now + 0.12;
    HeadlessRunner::SleepUntil(deadline, fresh, clock, [&](double seconds) {
        slept.push_back(seconds);
        now += seconds;
    });
    EXPECT_DOUBLE_EQ(now, deadline);
    EXPECT_EQ(slept.size(), 3u);
}

}  // namespace
}  // namespace zorbel
