#pragma once
// Keeps a seat's model in its colours: the model's own, or the seat's colour
// record once something stores one there (SetColor; the game itself leaves
// it as it was made), recoloured whenever that changes; a seat that is out
// fades to grey, its name with it. A cheer throws confetti over it, except
// when the cheer is for the player's own blow-up.
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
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
    /// Worn while the seat's own colour record is left as it was made.
    PlayerColors::PlayerColor modelColor;

    /// Gives every tinted part the seat's base and shadow colours now.
    void ApplyColor(const PlayerColors::PlayerColor& color);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    PlayerColors::PlayerColor applied_;
    bool appliedOnce_ = false;
    bool shownOut_ = false;
    std::string lastClip_;
};

}  // namespace zorbel
