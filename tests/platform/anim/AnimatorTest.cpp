/*
 * Exercises keyframe tracks on their own, then the animator that plays clips made of them on a
 * small scene. A fixture builds a body with an arm below it and registers three clips and two
 * triggers on the body's animator. The tests raise triggers or call Play, advance the world in
 * steps of 0.05 s so that the animator updates, and read the arm's transform back. Clip values are
 * offsets from the pose the arm was built in, so most checks compare against that rest pose and
 * not against absolute positions.
 */
#include "platform/scene/World.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using P = AnimatedProperty;

AnimationClip Clip(const char* name, float duration) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = duration;
    return clip;
}

TEST(AnimationTrackTest, PassesThroughItsKeysAndHoldsOutsideThem) {
    AnimationClip clip;
    // The keys are handed over as 1, 0, 2 to make Track sort them. The returned reference points
    // into the clip, so the clip has to outlive it.
    const AnimationTrack& t = clip.Track("Arm", P::Position, {{1, {2, 0, 0}}, {0, {0, 0, 0}}, {2, {0, 4, 0}}});
    EXPECT_EQ(t.keys.front().time, 0) << "keys are sorted";
    const std::pair<float, glm::vec3> cases[] = {
        {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {0, 4, 0}}, {5, {0, 4, 0}}};
    for (const auto& [time, value] : cases) {
        const glm::vec3 v = t.Evaluate(time);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[k], value[k], 1e-5f) << "at " << time;
    }
    // Flat at the ends: a small step from the first key barely moves.
    EXPECT_LT(t.Evaluate(0.01f).x, 0.01f);
    // A straight line would give 1 here, so the floor of 0.5 leaves room for the shape of the
    // curve while proving that the value does get moving.
    EXPECT_GT(t.Evaluate(0.5f).x, 0.5f);
    const AnimationTrack empty{"x", P::Scale, {}};
    // With no keys a scale track answers 1 on each axis, the factor that leaves a scale alone.
    EXPECT_EQ(empty.Evaluate(3), glm::vec3(1));
}

// A seat-like model: a body with an arm built at a resting position, an idle that sways the arm,
// a one-shot wave and a final fall.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject& body = world.CreateObject("Body");
        arm = &world.CreateObject("Arm", &body.transform()).transform();
        // The resting position is set before the animator exists and before any step, so it is
        // what the animator finds as the built pose.
        arm->SetLocalPosition(rest);
        animator = &body.AddComponent<Animator>();

        AnimationClip idle = Clip("Idle", 1);
        idle.loop = true;
        idle.Track("Arm", P::Position, {{0, {0, 0, 0}}, {0.5f, {0, 0.1f, 0}}, {1, {0, 0, 0}}});
        AnimationClip wave = Clip("Wave", 0.5f);
        // When the wave runs out, the idle takes over through a fade of this many seconds.
        wave.fadeOut = 0.2f;
        wave.Track("Arm", P::Position, {{0, {0, 1, 0}}, {0.5f, {0, 1, 0}}});
        // Rotation keys are angles in degrees, here a quarter turn about z by the end of the clip.
        wave.Track("Arm", P::Rotation, {{0, {0, 0, 0}}, {0.5f, {0, 0, 90}}});
        AnimationClip fall = Clip("Fall", 0.4f);
        fall.final = true;
        fall.Track("Arm", P::Position, {{0, {0, 0, 0}}, {0.4f, {0, -1, 0}}});
        animator->AddClip(idle);
        animator->AddClip(wave);
        animator->AddClip(fall);
        // The last argument is the fade in seconds: with 0 the wave is at full strength in its
        // first step, while the fall blends in over 0.1 s.
        animator->AddTransition("Wave", "Wave", 0);
        animator->AddTransition("Fall", "Fall", 0.1f);
    }

    // The height above rest, directly comparable with the y values of the clip keys.
    float ArmY() const { return arm->localPosition().y - rest.y; }

    World world;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
    // Neither x nor y is zero, so a clip that replaced the position instead of adding to it would
    // show.
    const glm::vec3 rest{0.3f, 1, 0};
    static constexpr double step = 0.05;
};

TEST_F(AnimatorTest, RestsInTheDefaultClipOnTopOfTheBuiltPose) {
    world.Advance(0.25, step);
    EXPECT_EQ(animator->currentClip(), "Idle");
    // A quarter second in, the idle is half way up to its key of 0.1 at 0.5 s, so the arm must lie
    // strictly between the two.
    EXPECT_GT(ArmY(), 0.02f);
    EXPECT_LT(ArmY(), 0.1f);
    EXPECT_FLOAT_EQ(arm->localPosition().x, rest.x) << "untouched axes keep the built pose";
    world.Advance(0.25, step);
    EXPECT_NEAR(ArmY(), 0.1f, 1e-5f);
    world.Advance(0.5, step);
    EXPECT_NEAR(ArmY(), 0, 1e-5f) << "the loop came round";
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipThenTheIdleReturns) {
    world.Advance(0.2, step);
    animator->SetTrigger("Wave");
    world.Advance(step, step);
    EXPECT_EQ(animator->currentClip(), "Wave");
    EXPECT_FALSE(animator->IsTriggerSet("Wave")) << "the transition took it";
    EXPECT_EQ(animator->lastTrigger(), "Wave");
    EXPECT_NEAR(ArmY(), 1, 1e-5f);
    world.Advance(0.2, step);
    // About 0.25 s of the 0.5 s wave has run, so the turn should be near 45 degrees. The wide
    // tolerance absorbs the easing of the curve and one step of timing.
    EXPECT_NEAR(glm::degrees(glm::angle(arm->localRotation())), 90 * 0.25f / 0.5f, 15);
    // Half a second of wave, then a fifth of a second fading back into the idle.
    world.Advance(0.25, step);
    // The steps since the trigger add up to 0.5 s, the length of the wave. The current clip is
    // already the one being faded to.
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_TRUE(animator->isFading());
    world.Advance(0.25, step);
    EXPECT_FALSE(animator->isFading());
    // The idle never lifts the arm above 0.1, so a value below 0.11 means nothing of the wave's 1
    // is left.
    EXPECT_LT(ArmY(), 0.11f);
    EXPECT_NEAR(glm::angle(arm->localRotation()), 0, 1e-3f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromWhereThePartsWere) {
    world.Advance(0.5, step);  // the idle at its top: 0.1 up
    const float before = ArmY();
    animator->Play("Fall", 0.2f);
    world.Advance(0.1, step);
    // Half way through the fade, between the idle pose it left and the fall's own pose.
    AnimationTrack fallY{"Arm", P::Position, {{0, {0, 0, 0}}, {0.4f, {0, -1, 0}}}};
    // The expected pose is read from an identical track at 0.1 s, so the test does not depend on
    // the shape of the curve, only on the even mix at half of the 0.2 s fade.
    const float target = fallY.Evaluate(0.1f).y;
    EXPECT_NEAR(ArmY(), (before + target) * 0.5f, 1e-4f);
    EXPECT_TRUE(animator->isFading());
}

TEST_F(AnimatorTest, AFinalClipStaysDownWhateverComesAfter) {
    world.Advance(0.1, step);
    animator->SetTrigger("Fall");
    world.Advance(1, step);
    EXPECT_NEAR(ArmY(), -1, 1e-5f);
    // The trigger has a transition, yet the final clip refuses it. It must be used up all the
    // same.
    animator->SetTrigger("Wave");
    world.Advance(1, step);
    EXPECT_EQ(animator->currentClip(), "Fall");
    EXPECT_NEAR(ArmY(), -1, 1e-5f);
    EXPECT_FALSE(animator->IsTriggerSet("Wave")) << "a dropped trigger does not wait to replay later";
}

TEST_F(AnimatorTest, APlayBeforeTheFirstUpdateStartsWhereItSaysInsteadOfTheDefault) {
    animator->Play("Idle", 0, 2.5f);
    world.Advance(step, step);
    // A start of 2.5 s in a loop of 1 s wraps to 0.5 s, and the single step is added to that.
    EXPECT_NEAR(animator->clipTime(), 0.5f + step, 1e-4f) << "a loop's start wraps round its length";
    EXPECT_NEAR(ArmY(), 0.1f, 0.01f);
    animator->Play("Wave", 0, 9);
    // Read with no step in between: Play sets the clip time at once, cutting 9 down to the wave's
    // 0.5 s.
    EXPECT_NEAR(animator->clipTime(), 0.5f, 1e-6f) << "a one-shot's start stops at its end";
}

TEST_F(AnimatorTest, TriggersWithoutATransitionStayPendingAndAClipAddedLaterKeepsTheRest) {
    // Leaves the arm 0.1 above rest, so that a rest pose captured again when the next clip is
    // added would be visibly wrong.
    world.Advance(0.5, step);
    animator->SetTrigger("Open");
    AnimationClip reach = Clip("Reach", 1);
    reach.loop = true;
    // Only the scale is animated. The position has no track in this clip and so must fall back to
    // the rest pose.
    reach.Track("Arm", P::Scale, {{0, {2, 2, 2}}});
    animator->AddClip(reach);
    animator->Play("Reach");
    world.Advance(step, step);
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
    EXPECT_EQ(arm->localPosition(), rest) << "the idle's pose was not taken for the rest";
    EXPECT_EQ(arm->localScale(), glm::vec3(2));
}

}  // namespace
}  // namespace zorbel
