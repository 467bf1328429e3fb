/*
 * Drives the chest's lid through animator triggers and its size through a scale sequence. `isOpen`
 * filters repeated calls, so Open and Close reach the animator in alternation.
 */
#include "screens/ChestAnimations.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/anim/Animator.hpp"

namespace zorbel {

void ChestAnimations::Open() {
    if (isOpen) return;
    isOpen = true;
    SetTrigger("Open");
}

void ChestAnimations::Close() {
    if (!isOpen) return;
    isOpen = false;
    SetTrigger("Close");
}

// With the default increment, ten coins take the resting scale from 1 to 1.1.
void ChestAnimations::AddCoin() { baseScale += baseScaleIncrement; }

// The old bump is killed first so that two sequences don't pull at one scale. Both targets are
// computed now: a resting scale of 1 gives 1.2, then 1.
void ChestAnimations::PunchScale() {
    if (bump.IsActive()) bump.Kill();
    bump = {};
    if (!scaleContainer) return;
    Transform& t = *scaleContainer;
    bump = world().tweens().NewSequence(this);
    bump.Append(TransformTweens::Scale(t, baseScale * scaleTo, scaleToDuration))
        .Append(TransformTweens::Scale(t, baseScale, scaleToDuration))
        .OnComplete([this] { bump = {}; });
}

void ChestAnimations::SetTrigger(const char* trigger) {
    if (Animator* animator = chestAnimator.get()) animator->SetTrigger(trigger);
    lastTrigger_ = trigger;
    ++triggerCount_;
}

}  // namespace zorbel
