/*
 * Checks the life of single tweens: playing, pausing, jumping, looping, completing and being
 * killed, by hand, with their owner or all together. A tween starts by itself once made and moves
 * when the world steps; its handle steers it and turns inert when it dies. Callbacks and setters
 * write to locals of the test, so the order of frames, kills and checks matters. Later tests cover
 * the neighbours: routines that wait for a tween, the manager's bulk kills, the value types and
 * the transform shortcuts.
 */
#include "TweenFixture.hpp"

#include "platform/routine/Routine.hpp"
#include "platform/scene/TransformTweens.hpp"

#include <glm/gtc/quaternion.hpp>

namespace zorbel {
namespace {

using TweenTest = TweenFixture;

// An empty component, used where a test needs an owner smaller than a whole object or something to
// run routines on.
class Host : public Behaviour {};

TEST_F(TweenTest, KillLeavesTheValueWhereItIsUnlessAskedToComplete) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float x = 0;
        int completes = 0, kills = 0;
        Tween t = Linear(x, 10, 1.0).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        world.Step(0.5);
        ASSERT_FLOAT_EQ(x, 5);
        // Without completing, x stays at 5, where half a second took it. With it, x jumps to 10
        // and OnComplete runs; OnKill runs once either way.
        t.Kill(complete);
        EXPECT_FLOAT_EQ(x, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(t.IsPlaying());
        // A dead tween's handle is inert.
        t.Play();
        t.Restart();
        t.Complete();
        t.Kill(true);
        world.Advance(1.0);
        EXPECT_FLOAT_EQ(x, complete ? 10 : 5);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, AKeptTweenPlaysForwardAndBackwardsFromWhereItStands) {
    // The keyboard slide: made at rest, paused, then played either way, again and again.
    float y = 0;
    int completes = 0;
    // No ease is set here, so the test compares the curve only with itself and with its two ends.
    Tween slide = world.tweens()
                      .To(host, [&] { return y; }, [&](float v) { y = v; }, -600.0f, 0.1)
                      .SetAutoKill(false)
                      .OnComplete([&] { ++completes; });
    // Paused before the first frame, as a new tween would otherwise start sliding by itself.
    slide.Pause();
    slide.PlayBackwards();  // already at the start: nothing to undo
    world.StepFrames(3, 0.02);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(slide.IsPlaying());

    slide.PlayForward();
    world.StepFrames(3, 0.02);
    const float at006 = y;
    EXPECT_LT(at006, 0);
    // Forward to 0.08, then one equal frame back to 0.06, where y was noted above.
    world.Step(0.02);
    slide.PlayBackwards();
    world.Step(0.02);
    EXPECT_NEAR(y, at006, 1e-3);  // the same curve, retraced
    EXPECT_TRUE(slide.IsBackwards());
    // Only 0.06 is left to undo; the rest of the time is spent resting at the start. Arriving
    // there stops the tween but does not count as completing, and without auto-kill the tween
    // stays usable.
    world.Advance(0.2, 0.02);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(slide.IsPlaying());
    EXPECT_TRUE(slide.IsActive());
    EXPECT_EQ(completes, 0);

    slide.PlayForward();
    // Twice the duration, so the tween reaches its end and rests there, still active because
    // auto-kill is off.
    world.Advance(0.2, 0.02);
    EXPECT_FLOAT_EQ(y, -600);
    EXPECT_TRUE(slide.IsComplete());
    EXPECT_TRUE(slide.IsActive());
    EXPECT_EQ(completes, 1);
    world.Advance(0.1, 0.02);
    EXPECT_EQ(completes, 1);  // resting at the end is not completing again

    slide.PlayBackwards();
    // Leaving the end clears the completed state, which lets the next arrival count as a second
    // completion.
    world.Step(0.05);
    EXPECT_FALSE(slide.IsComplete());
    EXPECT_GT(y, -600);
    slide.PlayForward();
    world.Advance(0.1, 0.02);
    EXPECT_FLOAT_EQ(y, -600);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, AKeptTweenCanBeSentBackFromItsOwnCompletion) {
    float x = 0;
    // Declared before the tween is made, so that the callback, which holds it by reference, finds
    // the finished handle when it runs.
    Tween t;
    t = Linear(x, 1, 0.5).SetAutoKill(false).OnComplete([&] { t.PlayBackwards(); });
    world.Advance(0.5, 0.25);
    EXPECT_FLOAT_EQ(x, 1);
    // The way back starts in the frame after the completion: 0.25 of 0.5 seconds leaves x at a
    // half.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    world.Advance(1.0, 0.25);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedMidFlightNeverRunsAgain) {
    GameObject& coin = world.CreateObject("coin");
    GameObject& chest = world.CreateObject("chest");
    int updates = 0;
    Tween move = TransformTweens::LocalMove(coin.transform(), {10, 0, 0}, 1.0)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete(Note("move complete"))
                     .OnKill(Note("move kill"));
    // Owned by the coin, so it dies with it, together with the callback that was still to come.
    Sequence own = world.tweens().NewSequence(coin);
    own.Append(TransformTweens::Scale(coin.transform(), 2.0f, 1.0)).AppendCallback(Note("own callback"));
    // Another owner's sequence that moves the coin: the coin's step goes quiet, the rest plays on.
    Sequence other = world.tweens().NewSequence(chest);
    // Owned by the chest, so it survives the coin. Its timeline keeps its length, and the callback
    // after the silent step still comes at 1.0.
    other.Append(TransformTweens::LocalRotateBy(coin.transform(), {0, 0, 90}, 1.0))
        .Join(TransformTweens::Scale(chest.transform(), 3.0f, 1.0))
        .AppendCallback(Note("other callback"));

    world.Step(0.5);
    const int updatesBefore = updates;
    // Destroying is put off to the end of the next frame, hence one more update and no more after
    // it.
    world.Destroy(coin);
    world.Step(0.1);  // the coin's tweens still run in this frame; it goes at its end
    EXPECT_EQ(updates, updatesBefore + 1);
    world.Advance(2.0);
    EXPECT_EQ(updates, updatesBefore + 1);
    // Neither the completion nor the kill callback of the coin's tween is run when its owner goes.
    EXPECT_EQ(log, (std::vector<std::string>{"other callback"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(own.IsActive());
    EXPECT_FLOAT_EQ(chest.transform().localScale().x, 3);
    move.Kill(true);  // no-op: the owner is gone, and no callback may run for it
    own.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"other callback"}));
}

TEST_F(TweenTest, ATweenOwnedByAComponentDiesWithTheComponent) {
    Host& owner = host.AddComponent<Host>();
    float x = 0;
    Tween t = Linear(owner.token(), x, 1, 1.0).OnComplete(Note("complete"));
    world.Step(0.5);
    // Only the component goes; the host object stays, which shows that the tween follows the token
    // it was given.
    world.Destroy(owner);
    world.Step(0.1);
    // Read after the frame that removes the component, so whatever that frame still moved is not
    // mistaken for a later change.
    const float left = x;
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(x, left);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Row {
        LoopType type;
        double t;
        float value;
    };
    // A border between loops belongs to the next loop: Restart reads 0 at 1.0. After the last loop
    // there is no next one, so it reads 1 at 3.0. Incremental adds the change of each finished
    // loop: at 1.5 that is 1 + 0.5.
    const Row rows[] = {
        {LoopType::Restart, 0.5, 0.5f},     {LoopType::Restart, 1.0, 0.0f},     {LoopType::Restart, 1.5, 0.5f},
        {LoopType::Restart, 3.0, 1.0f},     {LoopType::Yoyo, 0.5, 0.5f},        {LoopType::Yoyo, 1.0, 1.0f},
        {LoopType::Yoyo, 1.25, 0.75f},      {LoopType::Yoyo, 2.0, 0.0f},        {LoopType::Yoyo, 2.5, 0.5f},
        {LoopType::Yoyo, 3.0, 1.0f},        {LoopType::Incremental, 1.5, 1.5f}, {LoopType::Incremental, 3.0, 3.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.type) << " at " << r.t);
        float x = 0;
        int completes = 0;
        Tween t = Linear(x, 1, 1.0).SetLoops(3, r.type).OnComplete([&] { ++completes; });
        world.Advance(r.t, 0.25);
        EXPECT_FLOAT_EQ(x, r.value);
        EXPECT_EQ(completes, r.t >= 3.0 ? 1 : 0);
        EXPECT_EQ(t.IsActive(), r.t < 3.0);
        // Rows that stop early leave a live tween whose setter points at x. It must die before x
        // goes out of scope, or the next row's frames would write through a dangling pointer.
        t.Kill();
    }
}

TEST_F(TweenTest, DelayWaitsOnceAndElapsedCountsFromItsEnd) {
    float x = 0;
    Tween t = Linear(x, 1, 1.0).SetDelay(0.5).SetLoops(2).OnStart(Note("start"));
    world.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0);
    // Waiting out the delay counts as playing, but OnStart is held back until the delay is over.
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(log.empty());
    // At 0.75, a quarter second past the delay.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    world.Step(1.0);  // 1.25 past the delay: the second loop at once, no second wait
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Elapsed counts all loops unless told false, which gives the time within the current one. The
    // percentage is taken over both loops: 1.25 of 2 is 0.625.
    EXPECT_DOUBLE_EQ(t.Elapsed(), 1.25);
    EXPECT_DOUBLE_EQ(t.Elapsed(false), 0.25);
    EXPECT_DOUBLE_EQ(t.ElapsedPercentage(), 0.625);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, GotoRewindRestartAndCompleteJumpWithoutStepCallbacks) {
    float x = 0;
    int updates = 0, completes = 0;
    Tween t = Linear(x, 1, 1.0).SetAutoKill(false).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    // Goto places the tween and leaves it paused, so the next frame does not move it.
    t.Goto(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(t.IsPlaying());
    world.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    t.Play();
    world.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.75f);
    t.Rewind();
    EXPECT_FLOAT_EQ(x, 0);
    // A jump to the end skips OnUpdate but still runs OnComplete.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(completes, 1);
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0);
    world.Advance(1.0, 0.25);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(completes, 2);
    // One frame after Play and four after Restart.
    EXPECT_EQ(updates, 5);  // the played frames only

    float y = 0;
    Tween endless = Linear(y, 1, 1.0).SetLoops(-1);
    world.Step(0.5);
    endless.Complete();  // no end to jump to
    EXPECT_TRUE(endless.IsActive());
    // Even a completing kill leaves an endless tween where it stands.
    endless.Kill(true);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, KillingOrCompletingFromItsOwnCallbackIsSafe) {
    float x = 0, y = 0;
    Tween a, b;
    a = Linear(x, 1, 1.0).OnUpdate([&] {
        // The tween is being updated while it is killed. It must stop at exactly 0.5, reached in
        // the second frame, with no further step.
        if (x >= 0.5f) a.Kill();
    });
    b = Linear(y, 1, 1.0).OnUpdate([&] {
        // Completing from inside the update moves y to 1 at once, and the completion must be
        // logged once, not again when the update returns.
        if (y >= 0.5f) b.Kill(true);
    }).OnComplete(Note("b complete"));
    world.Advance(1.0, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(log, std::vector<std::string>{"b complete"});
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsMovingInTheNextFrame) {
    float x = 0, y = 0;
    // The new tween must not take part in the frame that made it, or y would depend on how long
    // that frame was.
    Linear(x, 1, 0.5).OnComplete([&] { Linear(y, 1, 1.0); });
    world.Step(0.5);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale) {
    float scaled = 0, real = 0;
    Linear(scaled, 1, 1.0);
    Linear(real, 1, 1.0).SetIndependentUpdate();
    // Scaled time stands still from here; only the tween marked independent moves.
    world.clock().SetTimeScale(0);
    world.Advance(0.5, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    Host& runner = host.AddComponent<Host>();
    float x = 0;
    double resumedAt = -1;
    Tween t = Linear(x, 1, 0.5);
    // The lambda is kept in a variable because the coroutine reaches its captures through the
    // lambda object, which must outlive the suspended routine.
    auto wait = [&]() -> Routine {
        co_await t.WaitForCompletion();
        resumedAt = world.clock().time();
    };
    runner.StartRoutine(wait());
    world.Advance(0.5, 0.25);
    EXPECT_LT(resumedAt, 0);  // completed in this frame's tween phase, after the routines
    // The routine phase of the next frame notices the completion, so it resumes at 0.75, one frame
    // after the tween ended at 0.5.
    world.Step(0.25);
    EXPECT_DOUBLE_EQ(resumedAt, 0.75);

    // A killed tween releases its waiter too.
    float y = 0;
    Tween killed = Linear(y, 1, 5.0);
    bool released = false;
    auto waitKilled = [&]() -> Routine {
        co_await killed.WaitForCompletion();
        released = true;
    };
    runner.StartRoutine(waitKilled());
    world.Step(0.25);
    // Killed long before its 5 seconds are over; without the release the routine would hang.
    killed.Kill();
    world.Step(0.25);
    EXPECT_TRUE(released);
}

TEST_F(TweenTest, KillAllStopsEveryTweenKeptPausedAndSequencedAlike) {
    float a = 0, b = 0, c = 0, d = 0, late = 0;
    int completes = 0, kills = 0;
    // Takes the handle by value: a copy refers to the same tween, so the hooks land on the one
    // passed in.
    auto count = [&](Tween t) { t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }); };
    count(Linear(a, 1, 1.0));
    Tween paused = Linear(b, 1, 1.0);
    paused.Pause();
    count(paused);
    Tween kept = Linear(c, 1, 0.25).SetAutoKill(false);
    Sequence s = world.tweens().NewSequence(host);
    s.AppendInterval(0.5).Append(Linear(d, 1, 1.0));
    count(s);
    Linear(late, 1, 1.0).SetDelay(2.0);
    world.Step(0.5);
    ASSERT_TRUE(kept.IsComplete());
    // The five are a, paused, kept, the sequence and late. The tween of d belongs to the sequence
    // and is not counted by itself.
    ASSERT_EQ(world.tweens().ActiveCount(), 5u);

    kept.OnKill([&] { Linear(late, 5, 1.0); });  // made while everything is being stopped: it lives
    world.tweens().KillAll();
    EXPECT_EQ(completes, 0);
    // Three of the stopped ones carry the counting hook: a, paused and the sequence.
    EXPECT_EQ(kills, 3);
    // The one left is the tween made by the hook of kept, which then takes late to 5.
    EXPECT_EQ(world.tweens().ActiveCount(), 1u);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(d, 0);
    EXPECT_FLOAT_EQ(late, 5);

    float e = 0, f = 0;
    count(Linear(e, 1, 1.0));
    count(Linear(f, 2, 1.0).SetLoops(-1));
    world.Step(0.5);
    // Only e can complete, so the count goes from 0 to 1. The endless f is killed at half of 2,
    // which is 1.
    world.tweens().KillAll(true);
    EXPECT_FLOAT_EQ(e, 1);
    EXPECT_FLOAT_EQ(f, 1);  // an endless tween has no end to complete to
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllOfAnOwnerSparesTheOthers) {
    GameObject& other = world.CreateObject("other");
    float mine = 0, theirs = 0;
    Linear(mine, 1, 1.0);
    Linear(other.token(), theirs, 1, 1.0);
    // Returns how many tweens it stopped, here the single one owned by the host.
    EXPECT_EQ(world.tweens().KillAllOf(host), 1);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(mine, 0);
    EXPECT_FLOAT_EQ(theirs, 0.5f);
}

TEST_F(TweenTest, EveryValueTypeMovesAlongItsOwnWay) {
    int count = 0;
    glm::vec4 colour(1, 0, 0, 1);
    glm::quat turn(1, 0, 0, 0);
    float snapped = 0;
    float offset = 2;
    auto& tw = world.tweens();
    tw.To(host, [&] { return count; }, [&](int v) { count = v; }, 10, 1.0).SetEase(Ease::Linear);
    tw.To(host, [&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 0, 1, 0), 1.0)
        .SetEase(Ease::Linear);
    // Starts from the identity, so the angle of the result is the angle turned: a quarter of 90
    // degrees is 22.5.
    tw.To(host, [&] { return turn; }, [&](glm::quat q) { turn = q; }, Transform::EulerToQuat({0, 90, 0}), 1.0)
        .SetEase(Ease::Linear);
    tw.To(host, [&] { return snapped; }, [&](float v) { snapped = v; }, 10.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetSnapping();
    // Relative makes 3 a distance and not a target: the end is 2 + 3 = 5, and a quarter of the way
    // is 2.75.
    tw.To(host, [&] { return offset; }, [&](float v) { offset = v; }, 3.0f, 1.0).SetEase(Ease::Linear).SetRelative();
    world.Step(0.25);
    EXPECT_EQ(count, 2);  // 2.5, halves to even
    EXPECT_FLOAT_EQ(snapped, 2);
    EXPECT_EQ(colour, glm::vec4(0.75f, 0, 0.25f, 0.75f));
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 22.5f, 1e-3);
    EXPECT_FLOAT_EQ(offset, 2.75f);
    world.Step(0.75);
    EXPECT_EQ(count, 10);
    EXPECT_FLOAT_EQ(offset, 5);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 1e-3);
}

TEST_F(TweenTest, RotatingByManyTurnsSpinsThemAllAboutTheLocalAxes) {
    Transform& coin = world.CreateObject("coin").transform();
    coin.SetLocalRotation(Transform::EulerToQuat({0, 90, 0}));
    const glm::quat start = coin.localRotation();
    // 1770 degrees ends in the same pose as -30. Blending between the two poses would take that
    // short way, so the tween has to follow the angle itself.
    TransformTweens::LocalRotateBy(coin, {0, 0, 1800 - 30}, 1.0).SetEase(Ease::Linear);
    world.Step(0.5);
    // Halfway through 1770 degrees is 885 = 2 turns and 165 degrees.
    const glm::quat expectedHalf = start * Transform::EulerToQuat({0, 0, 165});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(coin.localRotation(), expectedHalf)), 1.0f, 1e-5);
    world.Step(0.5);
    const glm::quat expectedEnd = start * Transform::EulerToQuat({0, 0, -30});
    EXPECT_NEAR(std::abs(glm::dot(coin.localRotation(), expectedEnd)), 1.0f, 1e-5);
}

TEST_F(TweenTest, TransformShortcutsStartFromWhereTheTransformStandsWhenTheyStart) {
    Transform& parent = world.CreateObject("parent").transform();
    Transform& bomb = world.CreateObject("bomb", &parent).transform();
    parent.SetPosition({0, 0, 10});
    bomb.SetLocalPosition({0, 4, 0});
    Tween drop = TransformTweens::LocalMove(bomb, {0, 0, 0}, 0.5).SetEase(Ease::OutCubic).SetDelay(0.25);
    // Moves x alone; the parent's z of 10 must survive. The bomb is tweened in local space, so its
    // parent's motion does not disturb it.
    TransformTweens::MoveX(parent, 2.0f, 0.5).SetEase(Ease::Linear);
    world.Step(0.1);
    bomb.SetLocalPosition({0, 8, 0});  // moved before the delay ends: the tween starts from here
    world.Step(0.4);
    // Time 0.5 less the delay is half the duration. OutCubic gives 0.875 there, so 8 falls to 1;
    // from the old start of 4 it would be 0.5.
    EXPECT_NEAR(bomb.localPosition().y, 8 * (1 - (1 - std::pow(1 - 0.5, 3))), 1e-5);
    EXPECT_FLOAT_EQ(parent.position().x, 2);
    EXPECT_FLOAT_EQ(parent.position().z, 10);
    world.Step(0.5);
    EXPECT_EQ(bomb.localPosition(), glm::vec3(0));
    EXPECT_FALSE(drop.IsActive());
}

}  // namespace
}  // namespace zorbel
