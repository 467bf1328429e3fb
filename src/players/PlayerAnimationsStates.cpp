/*
 * Remembers each trigger's name, even without an animator, then passes it on.
 */
#include "players/PlayerAnimationsStates.hpp"

#include "platform/anim/Animator.hpp"

namespace zorbel {

void PlayerAnimationsStates::Fire(const char* trigger) {
    lastTrigger_ = trigger;
    if (Animator* animator = myAnimator.get()) animator->SetTrigger(trigger);
}

}  // namespace zorbel
