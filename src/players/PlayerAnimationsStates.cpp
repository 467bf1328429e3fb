#include "players/PlayerAnimationsStates.hpp"

namespace zorbel {

void PlayerAnimationsStates::Fire(const char* trigger) { lastTrigger_ = trigger; }

}  // namespace zorbel
