#pragma once
#include "platform/mesh/Mesh.hpp"

#include <memory>

namespace zorbel {

/// The still things of a level made in code, each made once and shared: the
/// table and the floor it stands on, the backdrop behind it, the bomb, the
/// coins, the chests and the centre piece. Sizes are in the seats' units (a
/// seat is about 1.5 tall); the table top is at tableTop.
class PropMeshes {
public:
    static constexpr float tableTop = 0.74f;
    static constexpr float tableRadius = 0.95f;
    static constexpr float bombRadius = 0.17f;
    static constexpr int ringSegments = 24;

    static std::shared_ptr<const Mesh> Table();
    /// A round floor with rings of colour fading outwards, facing up at y = 0.
    static std::shared_ptr<const Mesh> Floor();
    /// A tall card facing -Z with a sky gradient, drawn unlit far behind the table.
    static std::shared_ptr<const Mesh> Backdrop();
    /// The bomb's round body with its cap, centred on the origin; the fuse rises from (0, r, 0).
    static std::shared_ptr<const Mesh> Bomb();
    /// The burning tip of the fuse, a small glowing ball.
    static std::shared_ptr<const Mesh> Spark();
    /// A coin standing up, facing ±Z, one unit across.
    static std::shared_ptr<const Mesh> Coin();
    /// The chest's box standing on y = -0.3, open at the top at y = 0.05.
    static std::shared_ptr<const Mesh> ChestBase();
    /// The lid, built about its hinge at the back top edge, closing over the base.
    static std::shared_ptr<const Mesh> ChestLid();
    /// The marker over the head of the seat whose turn it is: a fat arrow pointing down.
    static std::shared_ptr<const Mesh> SeatMarker();
    /// The arrow on the table pointing along +Z at the seat whose turn it is.
    static std::shared_ptr<const Mesh> Pointer();
    /// The timer ring's track round the centre, and one lit arc of it (1 / ringSegments of the
    /// circle, centred on +Z), which the ring turns into place.
    static std::shared_ptr<const Mesh> RingTrack();
    static std::shared_ptr<const Mesh> RingSegment();
};

}  // namespace zorbel
