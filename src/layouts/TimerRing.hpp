#pragma once
// The centre piece's timer drawn in the world: lit arcs round the ring, as
// many as the ring image's fill amount says, so the turn's time runs out
// visibly round the letter.
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace zorbel {

class TimerRing : public Behaviour {
public:
    Ref<Image> timer;
    /// In order round the ring; the first ones stay lit longest.
    std::vector<Ref<MeshRenderer>> segments;

    /// How many arcs are lit now.
    int litCount() const { return lit_; }

protected:
    void LateUpdate() override;

private:
    int lit_ = -1;
};

}  // namespace zorbel
