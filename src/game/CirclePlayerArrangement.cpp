/*
 * Places the seats one by one along an arc, pausing after each. ArrangePlayers is a coroutine: it
 * takes the players by value, so they outlast its pauses, but fills playerInstances by reference,
 * so the caller's vector must live until it ends.
 */
#include "game/CirclePlayerArrangement.hpp"

#include "game/PlayerDetails.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelSeat.hpp"

#include <cmath>

namespace zorbel {

glm::vec3 CirclePlayerArrangement::SeatPosition(int i, int count) const {
    const float step = count > 1 ? circleArc / static_cast<float>(count - 1) : 0.f;
    // The arc is centred on 90 degrees. With an arc of 160 and 5 seats the step is 40 and the
    // angles are 10, 50, 90, 130 and 170: the first seat lies at negative x, the middle one at (0,
    // 0, centerOffset).
    const float alpha = glm::radians((180.f - circleArc) / 2.f + static_cast<float>(i) * step);
    return {-centerOffset * std::cos(alpha), 0.f, centerOffset * std::sin(alpha)};
}

Routine CirclePlayerArrangement::ArrangePlayers(std::vector<std::shared_ptr<PlayerDetails>> players,
                                                std::vector<Ref<ZorbelSeat>>& playerInstances) {
    players_ = players;
    Zorbel* controller = zorbel.get();
    // The spacing follows the controller's playerCount; the list's length serves only when there
    // is no controller.
    const int count = controller ? controller->playerCount : static_cast<int>(players.size());
    Transform* container = ControllerContainer();
    if (container && !offsetApplied_) {
        offsetApplied_ = true;
        container->SetLocalPosition(container->localPosition() + glm::vec3(0.f, 0.f, zOffset));
    }
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        if (ZorbelSeat* seat = PlaceSeat(players[i], i, SeatPosition(i, count), glm::quat(1, 0, 0, 0), true))
            playerInstances.emplace_back(seat);
        co_await Wait::Seconds(seatInterval);
    }
}

void CirclePlayerArrangement::ArrangeRemainingPlayers() {
    throw NotImplementedError("CirclePlayerArrangement.ArrangeRemainingPlayers");
}

Transform* CirclePlayerArrangement::GetContainer() { return zorbel ? zorbel->playeContainer.get() : nullptr; }

}  // namespace zorbel
