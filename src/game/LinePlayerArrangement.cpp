/*
 * Builds the straight-row arrangement as a routine that places one seat, waits, then goes on to
 * the next. The controller's playerCount sets the row's width, or the participant count when there
 * is no controller. PlaceSeat makes each seat, and only the seats it returns reach
 * playerInstances.
 */
#include "game/LinePlayerArrangement.hpp"

#include "game/PlayerDetails.hpp"
#include "game/Zorbel.hpp"
#include "platform/core/Log.hpp"
#include "game/ZorbelSeat.hpp"

namespace zorbel {

Routine LinePlayerArrangement::ArrangePlayers(std::vector<std::shared_ptr<PlayerDetails>> players,
                                              std::vector<Ref<ZorbelSeat>>& playerInstances) {
    players_ = players;
    const int count = zorbel ? zorbel->playerCount : static_cast<int>(players.size());
    // Half the row's width to the left, so the row is centred on x = 0: 5 seats at spacing 1 start
    // at -2 and end at 2.
    const float start = spacing * static_cast<float>(count - 1) * -0.5f;
    const glm::quat facing = Transform::EulerToQuat({0.f, 180.f, 0.f});
    for (int i = 0; i < count; ++i) {
        // A row wider than the participant list would read past its end; the
        // level reader refuses such levels, this keeps a hand-built one safe.
        if (i >= static_cast<int>(players.size())) {
            Log::Error("{0}: {1} seats asked for but only {2} participants", gameObject().name(), count,
                       players.size());
            co_return;
        }
        const glm::vec3 position{start + spacing * static_cast<float>(i), 0.f, 0.f};
        if (ZorbelSeat* seat = PlaceSeat(players[i], i, position, facing, false))
            playerInstances.emplace_back(seat);
        // Runs after the last seat too, so the routine ends one interval after it.
        co_await Wait::Seconds(seatInterval);
    }
}

void LinePlayerArrangement::ArrangeRemainingPlayers() {
    throw NotImplementedError("LinePlayerArrangement.ArrangeRemainingPlayers");
}

Transform* LinePlayerArrangement::GetContainer() { return zorbel ? zorbel->playeContainer.get() : nullptr; }

}  // namespace zorbel
