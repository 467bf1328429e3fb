/*
 * Swaps the clock's rate for 0 on enable and restores the remembered rate on disable.
 */
#include "screens/ClockHold.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

void ClockHold::OnEnable() {
    Clock& clock = world().clock();
    // Must be read before the rate is zeroed, or there would be nothing to go back to.
    heldScale_ = clock.timeScale();
    clock.SetTimeScale(0);
    holding_ = true;
}

void ClockHold::OnDisable() {
    if (!holding_) return;
    world().clock().SetTimeScale(heldScale_);
    holding_ = false;
}

}  // namespace zorbel
