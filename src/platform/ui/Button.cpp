#include "platform/ui/Button.hpp"

namespace zorbel {

bool Button::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

}  // namespace zorbel
