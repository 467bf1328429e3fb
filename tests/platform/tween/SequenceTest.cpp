/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and plays them. Each
 * test builds its steps before the first frame, because a started sequence refuses more, then
 * moves the world's clock and compares the tweened numbers or the log of callbacks with the time
 * reached. The sequence owns the steps it was given: it alone starts them, moves them and ends
 * them. Most steps use the fixture's linear tweens, so an expected value is simply the share of
 * the duration that has passed.
 */
#include "TweenFixture.hpp"

#include "platform/core/Log.hpp"

namespace zorbel {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendsInsertsJoinsAndIntervalsLandAtTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    int calls = 0;
    Sequence s = world.tweens().NewSequence(host);
    s.Append(Linear(a, 1, 1.0));                  // 0 .. 1
    s.AppendInterval(0.5);                        // end at 1.5
    s.Insert(0.25, Linear(b, 1, 0.5));            // 0.25 .. 0.75, end stays 1.5
    s.AppendCallback([&] { ++calls; });           // at 1.5
    s.Append(Linear(c, 1, 1.0));                  // 1.5 .. 2.5
    // Join starts with the step appended last, at 1.5, not at the current end of 2.5. The step's
    // own delay counts inside the sequence, and as it ends at 2.25 the duration does not grow.
    s.Join(Linear(d, 1, 0.5).SetDelay(0.25));     // 1.5, waits, 1.75 .. 2.25
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);

    struct Row {
        double t;
        float a, b, c, d;
        int calls;
    };
    const Row rows[] = {
        {0.25, 0.25f, 0.0f, 0, 0, 0}, {0.5, 0.5f, 0.5f, 0, 0, 0}, {0.75, 0.75f, 1, 0, 0, 0},
        {1.0, 1, 1, 0, 0, 0},         {1.25, 1, 1, 0, 0, 0},      {1.5, 1, 1, 0, 0, 1},
        {1.75, 1, 1, 0.25f, 0, 1},    {2.0, 1, 1, 0.5f, 0.5f, 1}, {2.25, 1, 1, 0.75f, 1, 1},
        {2.5, 1, 1, 1, 1, 1},
    };
    for (const Row& r : rows) {
        // Each row is one quarter second after the row before; t only labels a failure. A quarter
        // is exact in binary, so the sums land exactly on the steps' borders.
        world.Step(0.25);
        SCOPED_TRACE(r.t);
        EXPECT_FLOAT_EQ(a, r.a);
        EXPECT_FLOAT_EQ(b, r.b);
        EXPECT_FLOAT_EQ(c, r.c);
        EXPECT_FLOAT_EQ(d, r.d);
        EXPECT_EQ(calls, r.calls);
    }
    // Reaching the end also retires the sequence, so it is complete and no longer active.
    EXPECT_TRUE(s.IsComplete());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, StepsNotYetReachedLeaveTheirTargetsAlone) {
    float scale = 0.5f;
    Sequence s = world.tweens().NewSequence(host);
    s.AppendInterval(1.0).Append(Linear(scale, 1, 1.0));
    // Still inside the interval, which lasts until 1.0.
    world.Advance(0.9, 0.1);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    scale = 0.0f;  // changed by someone else before the step begins: the step starts from here
    // Now at 1.5, halfway through the step: from 0 to 1 that is 0.5. Had the start been read while
    // building, 0.5 to 1 would give 0.75.
    world.Advance(0.6, 0.1);
    EXPECT_NEAR(scale, 0.5f, 1e-5);
}

TEST_F(SequenceTest, OneLongFrameCrossesEveryStepInOrderAndFiresEachCallbackOnce) {
    float a = 0, b = 0;
    Sequence s = world.tweens().NewSequence(host);
    s.OnStart(Note("seq start")).OnComplete(Note("seq complete")).OnKill(Note("seq kill"));
    s.Append(Linear(a, 1, 1.0).OnStart(Note("a start")).OnComplete(Note("a complete")));
    // Inserted after the tween but due inside it, so it must be logged between the start and the
    // completion of a.
    s.InsertCallback(0.25, Note("at 0.25"));
    s.AppendCallback(Note("after a"));
    s.AppendInterval(0.5);
    s.Append(Linear(b, 1, 1.0).OnStart(Note("b start")).OnComplete(Note("b complete")));
    s.AppendCallback(Note("last"));

    // The whole timeline lasts 2.5 seconds, so this frame runs past its end. The steps must still
    // be played in order of time and not just set to their final values.
    world.Step(10.0);
    const std::vector<std::string> expected = {"seq start", "a start",    "at 0.25", "a complete",
                                               "after a",   "b start",    "b complete", "last",
                                               "seq complete", "seq kill"};
    EXPECT_EQ(log, expected);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    // The sequence was killed at its end, so later frames add nothing to the log.
    world.StepFrames(5);
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, ACallbackBetweenTwoTweensRunsBeforeTheSecondReadsItsStart) {
    // However the frames fall, the second tween starts from what the callback wrote.
    const std::vector<std::vector<double>> frameSplits = {{1.5}, {1.0, 0.5}, {0.5, 0.5, 0.5}, {0.9, 0.6}};
    for (const auto& frames : frameSplits) {
        SCOPED_TRACE(frames.size());
        float a = 0, b = 0;
        Sequence s = world.tweens().NewSequence(host);
        s.Append(Linear(a, 1, 1.0));
        s.AppendCallback([&] { b = 5; });
        s.Append(Linear(b, 10, 1.0));
        // Each split adds up to 1.5, half a second into the second tween. From 5 to 10 that is
        // 7.5; a start read before the callback ran would give 5.
        for (double dt : frames) world.Step(dt);
        EXPECT_FLOAT_EQ(a, 1);
        EXPECT_FLOAT_EQ(b, 7.5f);
    }
}

TEST_F(SequenceTest, ANestedSequenceHoldingOnlyAnIntervalStillCompletes) {
    Sequence inner = world.tweens().NewSequence(host);
    inner.AppendInterval(0.5).OnComplete(Note("inner complete"));
    Sequence outer = world.tweens().NewSequence(host);
    // The inner sequence and the callback fall on the same moment, 0.5. The inner one has to
    // finish first, then the callback runs, then the outer one completes.
    outer.Append(inner).AppendCallback(Note("after inner")).OnComplete(Note("outer complete"));
    EXPECT_DOUBLE_EQ(outer.Duration(), 0.5);

    world.Step(0.25);
    EXPECT_TRUE(log.empty());
    world.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"inner complete", "after inner", "outer complete"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, ACallbackFiresOnceNotOnEveryFrameOfTheIntervalAfterIt) {
    int once = 0, perLoop = 0;
    Sequence single = world.tweens().NewSequence(host);
    single.AppendCallback([&] { ++once; }).AppendInterval(1.0);
    Sequence looping = world.tweens().NewSequence(host);
    // The callback sits at time 0 of each pass, so three passes of 0.5 seconds fire it three
    // times, the last at 1.0.
    looping.AppendCallback([&] { ++perLoop; }).AppendInterval(0.5).SetLoops(3);
    world.Advance(2.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(perLoop, 3);
}

TEST_F(SequenceTest, AnEndlessLoopWithADelayWaitsOnceThenRepeatsItsCallbacks) {
    // The typing dots: wait once, then ".", "..", "..." a quarter second apart, for ever.
    std::vector<std::pair<double, std::string>> shown;
    // The text is captured by value because the parameter is gone by the time the callback runs;
    // the list and the world outlive it and are held by reference.
    auto show = [&](std::string text) { return [&, text] { shown.emplace_back(world.clock().time(), text); }; };
    Sequence dots = world.tweens().NewSequence(host);
    dots.AppendCallback(show(".")).AppendInterval(0.25);
    dots.AppendCallback(show("..")).AppendInterval(0.25);
    dots.AppendCallback(show("...")).AppendInterval(0.25);
    // The delay comes before the first pass only. A pass lasts 0.75, so the first dot shows at
    // 0.5, 1.25 and 2.0; a repeated delay would push the second showing to 1.75.
    dots.SetDelay(0.5).SetLoops(-1);

    world.Advance(2.0, 0.05);
    const std::vector<std::pair<double, std::string>> expected = {
        {0.5, "."}, {0.75, ".."}, {1.0, "..."}, {1.25, "."}, {1.5, ".."}, {1.75, "..."}, {2.0, "."}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(shown[i].first, expected[i].first, 1e-9) << i;
        EXPECT_EQ(shown[i].second, expected[i].second) << i;
    }
    EXPECT_TRUE(dots.IsPlaying());
    // An endless loop has no end of its own; after the kill no more dots may appear.
    dots.Kill();
    world.Advance(1.0, 0.05);
    EXPECT_EQ(shown.size(), expected.size());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheStepsBackAndFireCallbacksEachWay) {
    float a = 0;
    int passes = 0;
    Sequence s = world.tweens().NewSequence(host);
    // Two loops make one trip out and one back. The callback at 0.5 is crossed at 0.5 and again at
    // 1.5, on the way home.
    s.Append(Linear(a, 1, 1.0)).InsertCallback(0.5, [&] { ++passes; }).SetLoops(2, LoopType::Yoyo);
    world.Step(0.75);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_EQ(passes, 1);
    world.Step(0.5);  // 1.25: on the way back
    EXPECT_FLOAT_EQ(a, 0.75f);
    world.Step(0.5);  // 1.75
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(passes, 2);
    // Past the end at 2.0: a yoyo with an even number of loops rests at its start value.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsJumpBackToTheStartValues) {
    float a = 0;
    Sequence s = world.tweens().NewSequence(host);
    s.Append(Linear(a, 1, 1.0)).SetLoops(2);
    world.Step(0.75);
    EXPECT_FLOAT_EQ(a, 0.75f);
    // At 1.25 the second pass is a quarter through, counted from 0 again.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.25f);
    // Beyond the last loop there is nothing to jump back to, so the end value stays.
    world.Step(1.0);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, KillingWithCompletingPutsEveryStepAtItsEndWithoutItsCallbacks) {
    float a = 0, b = 0;
    int between = 0, done = 0;
    Sequence s = world.tweens().NewSequence(host);
    s.Append(Linear(a, 1, 1.0)).AppendCallback([&] { ++between; }).Append(Linear(b, 2, 1.0));
    s.OnComplete([&] { ++done; });
    world.Step(0.5);
    // Completing jumps: both tweens take their end values, b without ever having started, and the
    // sequence's own OnComplete runs, but the callback between them is skipped.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(between, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, AStartedSequenceAndAStartedTweenCannotBeAddedTo) {
    LogCapture capture;
    float a = 0, b = 0, c = 0;
    Tween running = Linear(a, 1, 1.0);
    Sequence s = world.tweens().NewSequence(host);
    s.Append(Linear(b, 1, 1.0));
    world.Step(0.5);
    // The sequence keeps its length of 1.0, and c runs from this moment, so it is half done when s
    // ends.
    s.Append(Linear(c, 1, 1.0));  // refused: the sequence has started; the tween plays on its own
    Sequence late = world.tweens().NewSequence(host);
    late.Append(running);  // refused: the tween has started
    late.Append(late);     // refused: itself
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    EXPECT_DOUBLE_EQ(late.Duration(), 0.0);
    // One line is logged for each of the three refusals.
    EXPECT_EQ(capture.Lines().size(), 3u);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATweenInsideASequenceIsDrivenOnlyByIt) {
    LogCapture capture;
    float a = 0;
    Tween inner = Linear(a, 1, 1.0);
    Sequence s = world.tweens().NewSequence(host);
    s.Append(inner);
    // Neither call has an effect while the sequence holds the tween; each only logs a line, which
    // makes the two counted below.
    inner.Kill();
    inner.Pause();
    world.Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(inner.IsActive());
    // Ending the sequence ends its steps with it.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(capture.Lines().size(), 2u);

    // A step's handle outlives its finished sequence safely.
    float b = 0;
    Tween step = Linear(b, 1, 0.5);
    // The sequence's handle is dropped at once, yet the sequence plays on: handles do not keep it
    // alive.
    world.tweens().NewSequence(host).Append(step);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(step.IsActive());
    EXPECT_TRUE(step.IsComplete());
    step.Kill();
}

}  // namespace
}  // namespace zorbel
