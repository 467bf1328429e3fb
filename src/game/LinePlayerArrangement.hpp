#pragma once
#include "game/PlayerArrangement.hpp"

namespace zorbel {

/// Seats in a straight row centred on the container's origin, all turned to face the camera.
class LinePlayerArrangement : public PlayerArrangement {
public:
    float spacing = 1.f;

    /// Places `zorbel.playerCount` seats in a row.
    Routine ArrangePlayers(std::vector<std::shared_ptr<PlayerDetails>> players,
                           std::vector<Ref<ZorbelSeat>>& playerInstances) override;
    /// Throws NotImplementedError.
    void ArrangeRemainingPlayers() override;
    /// The controller's `playeContainer`.
    Transform* GetContainer() override;
};

}  // namespace zorbel
