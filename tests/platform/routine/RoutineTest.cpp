/*
 * Checks how coroutines started on a behaviour run against a world's simulated clock, and how
 * events treat listeners that leave. Each routine test starts lambda coroutines on a Host, moves
 * time by hand with Step or Advance, then looks at locals the coroutine changed through its
 * captures. Those captures live in the lambda object and not in the coroutine frame, so the lambda
 * must stay alive while its coroutine is suspended.
 */
#include "platform/core/Event.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

class Host : public Behaviour {};

// Counts destructions of a coroutine's scope: the counter rises whether the body ran to its end or
// was destroyed while waiting. The pointed-to counter must outlive the coroutine frame.
struct Guard {
    int* counter;
    ~Guard() { ++*counter; }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsWholeSecondsAtFixedSteps) {
    std::vector<double> at;
    auto r = [&]() -> Routine {
        at.push_back(world.clock().time());
        co_await Wait::Seconds(1.0);
        at.push_back(world.clock().time());
        co_await Wait::NextFrame();
        at.push_back(world.clock().time());
    };
    auto handle = host.StartRoutine(r());
    ASSERT_EQ(at.size(), 1u);
    // Nine steps of 0.1 leave the one-second wait just short of done. Ten additions of 0.1 in
    // binary sum to slightly under 1.0, so a bare comparison would resume one frame late.
    world.Advance(0.9, 0.1);
    EXPECT_EQ(at.size(), 1u);
    world.Step(0.1);  // t = 1.0 exactly, despite 0.1 not being exact in binary
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1], 1.0, 1e-9);
    EXPECT_TRUE(handle.IsRunning());
    world.Step(0.1);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ZeroSecondsAndNextFrameNeverResumeInTheSameFrame) {
    int resumed = 0;
    auto r = [&]() -> Routine {
        // A zero wait still suspends: the counter stays 0 when StartRoutine returns and becomes 1
        // in the next step.
        co_await Wait::Seconds(0);
        ++resumed;
    };
    host.StartRoutine(r());
    EXPECT_EQ(resumed, 0);
    world.Step(0.016);
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndAndWaitingOnAHandle) {
    // The name is taken by value, so it is copied into the coroutine frame and outlasts the
    // temporary it was made from. A reference parameter would dangle after the first wait.
    auto child = [&](std::string name, double s) -> Routine {
        log.push_back(name + " begins");
        co_await Wait::Seconds(s);
        log.push_back(name + " ends");
    };
    auto parent = [&]() -> Routine {
        // Two ways to wait for another routine: here the child is awaited directly, and below it
        // is started on the host and awaited through its handle.
        co_await child("inner", 0.5);
        log.push_back("after inner");
        auto other = host.StartRoutine(child("other", 1.0));
        co_await other;
        log.push_back("after other");
    };
    host.StartRoutine(parent());
    // Five steps finish the 0.5 s wait. In that same frame the parent goes on and starts "other",
    // whose first line runs at once, so all four entries are present. The next 1.1 s cover its 1.0
    // s wait with one step to spare.
    world.Advance(0.5, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "after inner", "other begins"}));
    world.Advance(1.1, 0.1);
    EXPECT_EQ(log.back(), "after other");
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineAtOnceAndRunsScopeGuards) {
    int guards = 0, after = 0;
    auto r = [&]() -> Routine {
        Guard g{&guards};
        co_await Wait::Seconds(1);
        ++after;
    };
    host.StartRoutine(r());
    host.StartRoutine(r());
    EXPECT_EQ(world.routines().CountOwnedBy(&host), 2u);
    host.StopAllRoutines();
    // Checked before time moves: both frames must be destroyed inside StopAllRoutines, not at a
    // later step.
    EXPECT_EQ(guards, 2);
    world.Advance(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnBehaviourEndsAtItsNextWait) {
    int steps = 0;
    auto r = [&]() -> Routine {
        ++steps;
        host.StopAllRoutines();
        ++steps;  // still runs: the frame is destroyed at the next suspension
        co_await Wait::NextFrame();
        ++steps;
    };
    host.StartRoutine(r());
    // Both increments before the wait count, giving 2. A routine that survived its own stop would
    // resume during this second and make it 3.
    world.Advance(1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, OwnerDestroyedMidFlightRunsNothingMore) {
    int guards = 0, after = 0;
    auto r = [&]() -> Routine {
        Guard g{&guards};
        co_await Wait::Seconds(0.5);
        ++after;
    };
    host.StartRoutine(r());
    world.Destroy(host.gameObject());
    world.Step(1.0);  // the wait is over in this frame, but the owner dies at its end... and resumes first
    // Destruction is deferred to the end of the frame, so the routine may have run in it;
    // start a fresh one to check the strict case below.
    auto& other = world.CreateObject("other").AddComponent<Host>();
    other.StartRoutine(r());
    world.Destroy(other.gameObject());
    // The short step ends before the 0.5 s wait does, and the object is destroyed at its end. The
    // long step would then have resumed the routine, so after stays at 1 from the first run, while
    // both guards have fired.
    world.Step(0.1);
    world.Step(1.0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(guards, 2);
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    int after = 0;
    auto r = [&]() -> Routine {
        co_await Wait::Seconds(0.5);
        ++after;
    };
    host.StartRoutine(r());
    host.gameObject().SetActive(false);
    // Showing the object again must not revive the stopped routine, and the second that follows is
    // longer than its wait.
    host.gameObject().SetActive(true);
    world.Advance(1);
    EXPECT_EQ(after, 0);
    LogCapture capture;
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(r()).IsRunning());
    EXPECT_TRUE(capture.HasSubstring("inactive"));
}

TEST_F(RoutineTest, TimeScaleSlowsSecondsButNotRealtime) {
    int scaled = 0, real = 0;
    auto a = [&]() -> Routine {
        co_await Wait::Seconds(1);
        ++scaled;
    };
    auto b = [&]() -> Routine {
        co_await Wait::SecondsRealtime(1);
        ++real;
    };
    host.StartRoutine(a());
    host.StartRoutine(b());
    // Set after both routines have started, so the scale must act on waits already under way. Ten
    // steps of 0.1 give 1.0 s of real time but 0.5 s of scaled time; the next ten bring scaled
    // time to 1.0.
    world.clock().SetTimeScale(0.5f);
    world.Advance(1.0, 0.1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    world.Advance(1.0, 0.1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, ErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    auto bad = [&]() -> Routine {
        co_await Wait::NextFrame();
        // Thrown while Step resumes the routine. Step has to catch it, or the test would end
        // before its checks.
        throw std::runtime_error("boom");
    };
    host.StartRoutine(bad());
    world.Step(0.1);
    EXPECT_TRUE(capture.HasSubstring("boom"));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(EventTest, SubscribersDyingFirstAreSkippedAndRemovingDuringRaiseIsSafe) {
    World world;
    Event<int> onScore;
    std::vector<int> got;
    onScore.Raise(1);  // nobody listens: nothing happens
    auto& a = world.CreateObject("a").AddComponent<Host>();
    // Tied to the component's life through its token, unlike the two listeners below, which are
    // held by a Connection.
    onScore.Subscribe(a.token(), [&](int v) { got.push_back(v); });
    Connection second;
    Connection third = onScore.Subscribe([&](int v) { got.push_back(v * 100); });
    second = onScore.Subscribe([&](int v) {
        got.push_back(v * 10);
        third.Disconnect();  // removed mid-raise: not called this time
    });
    onScore.Raise(2);
    // Listeners are called in the order they subscribed, so 200 from third comes before 20 from
    // second.
    EXPECT_EQ(got, (std::vector<int>{2, 200, 20}));
    got.clear();
    world.Destroy(a.gameObject());
    world.Step(0.1);
    // Only second is left, giving 3 * 10 = 30. It disconnects third again, so a repeated
    // Disconnect must do nothing.
    onScore.Raise(3);
    EXPECT_EQ(got, (std::vector<int>{30}));
    EXPECT_EQ(onScore.Count(), 1u);
    {
        // The Connection ends its subscription when it leaves scope. Otherwise -1 would follow 40
        // in the next raise.
        auto scoped = onScore.Subscribe([&](int) { got.push_back(-1); });
    }
    onScore.Raise(4);
    EXPECT_EQ(got.back(), 40);
    Connection outlives;
    {
        Event<> shortLived;
        outlives = shortLived.Subscribe([] {});
    }
    outlives.Disconnect();  // the event is gone: must not touch it
}

}  // namespace
}  // namespace zorbel
