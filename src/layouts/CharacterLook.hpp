#pragma once
// Keeps a seat's model looking like its participant: the parts that take the
// seat's colour are recoloured whenever the seat's colour changes (it is set
// after the model is placed), and a cheer throws confetti over it.
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "players/ZorbelPlayer.hpp"

#include <vector>

namespace zorbel {

class Animator;
class ParticleSystem;

class CharacterLook : public Behaviour {
public:
    Ref<ZorbelPlayer> player;
    Ref<Animator> animator;
    Ref<ParticleSystem> confetti;
    std::vector<Ref<MeshRenderer>> tinted;

    /// Gives every tinted part the seat's base and shadow colours now.
    void ApplyColor(const PlayerColors::PlayerColor& color);

protected:
    void LateUpdate() override;

private:
    PlayerColors::PlayerColor applied_;
    bool appliedOnce_ = false;
    std::string lastClip_;
};

}  // namespace zorbel
