#pragma once
#include "game/BombEffects.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <glm/vec3.hpp>

namespace zorbel {

/// The bomb's own effects: its pop when it is handed out and the explosion
/// left behind where it goes off. It sits on the bomb object; the controller
/// finds it there and calls it. The effects it leaves are standalone objects,
/// so an explosion plays on after the bomb has been parked out of sight.
class BombContainer : public BombEffects {
public:
    Prefab explosionTemplate;
    Prefab appearTemplate;
    /// The bomb's visible part, grown in by Appear.
    Ref<Transform> scaleContainer;
    glm::vec3 explosionScale{0.5f, 0.5f, 0.5f};

    /// Grows the visible part from nothing to full size over 0.25 s and plays the appear effect
    /// at the bomb's position.
    void Appear() override;
    /// Leaves a copy of the explosion effect, scaled to `explosionScale`, at the bomb's position.
    void Explode() override;

private:
    Tween popIn_;
};

}  // namespace zorbel
