#pragma once
#include "game/PlayerArrangement.hpp"

namespace zorbel {

/// Seats on an arc round the table, each facing the container's origin.
class CirclePlayerArrangement : public PlayerArrangement {
public:
    float centerOffset = 1.5f;
    /// Degrees from the first seat to the last.
    float circleArc = 160.f;
    /// Added once to the container's local z, when the first seats are placed.
    float zOffset = -0.5f;

    /// Places one seat per participant on the arc.
    Routine ArrangePlayers(std::vector<std::shared_ptr<PlayerDetails>> players,
                           std::vector<Ref<ZorbelSeat>>& playerInstances) override;
    /// Throws NotImplementedError.
    void ArrangeRemainingPlayers() override;
    /// The controller's `playeContainer`.
    Transform* GetContainer() override;
    /// The local position of seat i of `count` on the arc.
    glm::vec3 SeatPosition(int i, int count) const;

private:
    // Every tournament match is seated anew; moving the container each time
    // would walk the table away from the camera match by match.
    bool offsetApplied_ = false;
};

}  // namespace zorbel
