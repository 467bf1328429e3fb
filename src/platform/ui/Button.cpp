/*
 * Lets a press raise onClick only after checking the flag, the activity and the scale afresh.
 */
#include "platform/ui/Button.hpp"

#include "platform/scene/GameObject.hpp"

namespace zorbel {
namespace {

// Walks from the object up to its root; a zero x or y at one level is enough, while z is ignored.
bool ScaledToNothing(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->parent())
        if (t->localScale().x == 0 || t->localScale().y == 0) return true;
    return false;
}

}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && !ScaledToNothing(gameObject().transform());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

}  // namespace zorbel
