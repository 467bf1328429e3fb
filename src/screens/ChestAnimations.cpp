#include "screens/ChestAnimations.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>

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

void ChestAnimations::AddCoin() { baseScale += baseScaleIncrement; }

void ChestAnimations::PunchScale() {
    if (bump.IsRunning()) StopRoutine(bump);
    bump = StartRoutine(Bump_CR(baseScale));
}

Routine ChestAnimations::Bump_CR(glm::vec3 rest) {
    if (!scaleContainer) co_return;
    const glm::vec3 from = scaleContainer->localScale();
    const glm::vec3 peak = rest * scaleTo;
    const double start = world().clock().time();
    for (;;) {
        co_await Wait::NextFrame();
        if (!scaleContainer) co_return;
        const double t = (world().clock().time() - start) / std::max(1e-6, double(scaleToDuration));
        if (t < 1) {
            scaleContainer->SetLocalScale(glm::mix(from, peak, float(t)));
        } else {
            scaleContainer->SetLocalScale(glm::mix(peak, rest, float(std::min(1.0, t - 1))));
            if (t >= 2) co_return;
        }
    }
}

void ChestAnimations::SetTrigger(const char* trigger) {
    lastTrigger_ = trigger;
    ++triggerCount_;
}

}  // namespace zorbel
