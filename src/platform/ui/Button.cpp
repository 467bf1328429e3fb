#include "platform/ui/Button.hpp"

namespace zorbel {

bool Button::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    onClick.Raise();
    return true;
}

}  // namespace zorbel
