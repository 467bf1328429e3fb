/*
 * Builds the keyframed clips of the seat characters, the marker arrow and the chest lid in code
 * and registers them on an Animator. Each track drives one property of one node path, with keys
 * that pair a time in seconds with a value. The seat clips address `Rig` and its `Head`, `HandL`
 * and `HandR` children, so the model's node names must agree with these paths.
 */
#include "layouts/CharacterClips.hpp"

#include "platform/anim/Animator.hpp"

namespace zorbel::clips {
namespace {

using P = AnimatedProperty;

AnimationClip Clip(const char* name, float duration) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = duration;
    return clip;
}

// The inner keys are fractions of `t`: with 2 seconds the body is lowest at 1 and the head tilts
// at 0.5 and 1.5. First and last keys are equal, so the loop closes without a jump.
AnimationClip Idle(float t) {
    AnimationClip c = Clip(kIdle, t);
    c.loop = true;
    c.Track("Rig", P::Scale, {{0, {1, 1, 1}}, {t * 0.5f, {1.02f, 0.97f, 1.02f}}, {t, {1, 1, 1}}});
    c.Track("Rig/Head", P::Rotation, {{0, {0, 0, 0}}, {t * 0.25f, {0, 0, 4}}, {t * 0.75f, {0, 0, -4}}, {t, {0, 0, 0}}});
    c.Track("Rig/HandL", P::Position, {{0, {0, 0, 0}}, {t * 0.5f, {0, -0.025f, 0}}, {t, {0, 0, 0}}});
    c.Track("Rig/HandR", P::Position, {{0, {0, 0, 0}}, {t * 0.5f, {0, -0.025f, 0}}, {t, {0, 0, 0}}});
    return c;
}

// The bomb lands in its hands: a startled hop, squashed on landing, hands clutching in.
AnimationClip CatchHop() {
    AnimationClip c = Clip(kHoldBomb, 0.6f);
    c.Track("Rig", P::Position, {{0, {0, 0, 0}}, {0.18f, {0, 0.22f, 0}}, {0.36f, {0, 0, 0}}, {0.6f, {0, 0, 0}}});
    // Starts already squashed, stretches on the way up and squashes again at 0.4 s, just after the
    // hop comes down at 0.36 s.
    c.Track("Rig", P::Scale,
            {{0, {1.08f, 0.9f, 1.08f}}, {0.15f, {0.94f, 1.08f, 0.94f}}, {0.4f, {1.1f, 0.88f, 1.1f}}, {0.6f, {1, 1, 1}}});
    c.Track("Rig/Head", P::Rotation, {{0, {0, 0, 0}}, {0.2f, {-12, 0, 0}}, {0.6f, {0, 0, 0}}});
    // The hands mirror each other in x: each flies 0.05 outward, then passes its rest point by
    // 0.03 inward for the clutch.
    c.Track("Rig/HandL", P::Position, {{0, {0, 0, 0}}, {0.2f, {-0.05f, 0.1f, 0}}, {0.45f, {0.03f, 0, 0}}, {0.6f, {0, 0, 0}}});
    c.Track("Rig/HandR", P::Position, {{0, {0, 0, 0}}, {0.2f, {0.05f, 0.1f, 0}}, {0.45f, {-0.03f, 0, 0}}, {0.6f, {0, 0, 0}}});
    return c;
}

// The word was accepted: lean back, then a throw forward and up with both hands.
AnimationClip Throw() {
    AnimationClip c = Clip(kThrowBomb, 0.55f);
    c.Track("Rig", P::Rotation, {{0, {0, 0, 0}}, {0.12f, {-10, 0, 0}}, {0.26f, {14, 0, 0}}, {0.55f, {0, 0, 0}}});
    // Both hands share these keys, timed with the body: back at 0.12 s with the lean, forward at
    // 0.26 s with the swing.
    for (const char* hand : {"Rig/HandL", "Rig/HandR"})
        c.Track(hand, P::Position, {{0, {0, 0, 0}}, {0.12f, {0, 0.05f, -0.12f}}, {0.26f, {0, 0.2f, 0.18f}}, {0.55f, {0, 0, 0}}});
    c.Track("Rig/Head", P::Rotation, {{0, {0, 0, 0}}, {0.26f, {-8, 0, 0}}, {0.55f, {0, 0, 0}}});
    return c;
}

// Someone else blew up: two hops with the hands waving overhead and a wiggle.
AnimationClip Cheer() {
    AnimationClip c = Clip(kVictory, 1.6f);
    // The hops peak at 0.2 and 0.6 s; from 0.8 s the body stays down while the turn, hands and
    // head play out.
    c.Track("Rig", P::Position,
            {{0, {0, 0, 0}}, {0.2f, {0, 0.2f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0.2f, 0}}, {0.8f, {0, 0, 0}}, {1.6f, {0, 0, 0}}});
    c.Track("Rig", P::Rotation,
            {{0, {0, 0, 0}}, {0.4f, {0, 15, 0}}, {0.8f, {0, -15, 0}}, {1.2f, {0, 10, 0}}, {1.6f, {0, 0, 0}}});
    c.Track("Rig/HandL", P::Position,
            {{0, {0, 0, 0}}, {0.25f, {-0.12f, 0.45f, -0.1f}}, {0.55f, {-0.2f, 0.4f, -0.1f}}, {0.85f, {-0.1f, 0.45f, -0.1f}},
             {1.15f, {-0.2f, 0.4f, -0.1f}}, {1.6f, {0, 0, 0}}});
    // The left hand's keys with x negated; a change to one hand needs the same change to the
    // other.
    c.Track("Rig/HandR", P::Position,
            {{0, {0, 0, 0}}, {0.25f, {0.12f, 0.45f, -0.1f}}, {0.55f, {0.2f, 0.4f, -0.1f}}, {0.85f, {0.1f, 0.45f, -0.1f}},
             {1.15f, {0.2f, 0.4f, -0.1f}}, {1.6f, {0, 0, 0}}});
    c.Track("Rig/Head", P::Rotation, {{0, {0, 0, 0}}, {0.4f, {0, 0, 10}}, {0.8f, {0, 0, -10}}, {1.2f, {0, 0, 8}}, {1.6f, {0, 0, 0}}});
    return c;
}

// Blown up: thrown back with a jolt and left lying, dazed, on its back.
AnimationClip Fall() {
    AnimationClip c = Clip(kDeath, 0.8f);
    c.final = true;
    // Overshoots to -92 degrees, rocks back to -84 and settles at -88. The last keys are
    // deliberately not the rest pose, so the body ends lying down.
    c.Track("Rig", P::Rotation, {{0, {0, 0, 0}}, {0.1f, {8, 0, 0}}, {0.55f, {-92, 0, 6}}, {0.7f, {-84, 0, 4}}, {0.8f, {-88, 0, 4}}});
    c.Track("Rig", P::Position, {{0, {0, 0, 0}}, {0.25f, {0, 0.25f, -0.15f}}, {0.55f, {0, 0.1f, -0.3f}}, {0.8f, {0, 0.12f, -0.3f}}});
    c.Track("Rig", P::Scale, {{0, {1, 1, 1}}, {0.1f, {1.15f, 0.85f, 1.15f}}, {0.3f, {0.95f, 1.05f, 0.95f}}, {0.8f, {1, 1, 1}}});
    c.Track("Rig/Head", P::Rotation, {{0, {0, 0, 0}}, {0.55f, {20, 0, 25}}, {0.8f, {15, 0, 20}}});
    c.Track("Rig/HandL", P::Position, {{0, {0, 0, 0}}, {0.4f, {-0.25f, 0.15f, 0}}, {0.8f, {-0.22f, 0.1f, 0}}});
    c.Track("Rig/HandR", P::Position, {{0, {0, 0, 0}}, {0.4f, {0.25f, 0.15f, 0}}, {0.8f, {0.22f, 0.1f, 0}}});
    return c;
}

}  // namespace

void AddSeatClips(Animator& animator, float idleSeconds) {
    // A length of 0.1 s or less, zero and negative included, falls back to 2 seconds.
    animator.AddClip(Idle(idleSeconds > 0.1f ? idleSeconds : 2));
    animator.AddClip(CatchHop());
    animator.AddClip(Throw());
    animator.AddClip(Cheer());
    animator.AddClip(Fall());
    animator.SetDefaultClip(kIdle);
    // The second name must be that of a clip added above. Idle needs no entry here because it is
    // the default clip.
    animator.AddTransition(kHoldBomb, kHoldBomb, 0.08f);
    animator.AddTransition(kThrowBomb, kThrowBomb, 0.08f);
    animator.AddTransition(kVictory, kVictory, 0.15f);
    animator.AddTransition(kDeath, kDeath, 0.05f);
}

void AddMarkerClip(Animator& animator) {
    AnimationClip bob = Clip("Bob", 0.8f);
    bob.loop = true;
    bob.Track("Arrow", P::Position, {{0, {0, 0, 0}}, {0.4f, {0, -0.12f, 0}}, {0.8f, {0, 0, 0}}});
    // A full turn in each loop: 360 degrees looks the same as 0, so the spin runs on without a
    // visible jump.
    bob.Track("Arrow", P::Rotation, {{0, {0, 0, 0}}, {0.8f, {0, 360, 0}}});
    animator.AddClip(std::move(bob));
}

void AddChestClips(Animator& animator) {
    AnimationClip open = Clip("Opened", 0.3f);
    open.holdAtEnd = true;
    // Swings past to -115 degrees and settles at -105, the angle at which the closing clip starts;
    // change the two together.
    open.Track("Lid", P::Rotation, {{0, {0, 0, 0}}, {0.22f, {-115, 0, 0}}, {0.3f, {-105, 0, 0}}});
    AnimationClip closed = Clip("Closed", 0.25f);
    closed.holdAtEnd = true;
    // Goes 4 degrees beyond shut at 0.2 s, then comes to rest at 0.
    closed.Track("Lid", P::Rotation, {{0, {-105, 0, 0}}, {0.2f, {4, 0, 0}}, {0.25f, {0, 0, 0}}});
    animator.AddClip(std::move(open));
    animator.AddClip(std::move(closed));
    // Shut until the first coin comes.
    animator.SetDefaultClip("");
    animator.AddTransition("Open", "Opened", 0.05f);
    animator.AddTransition("Close", "Closed", 0.05f);
}

}  // namespace zorbel::clips
