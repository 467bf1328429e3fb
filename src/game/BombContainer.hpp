#pragma once
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

/// The bomb's own effects: its pop when it first appears and the explosion
/// left behind where it goes off. Only the two operations the controller
/// calls are declared so far; the effects come with the game's display. A
/// bomb without one simply moves without effects.
class BombContainer : public Behaviour {
public:
    /// Grows the bomb in from nothing with its appear effect.
    virtual void Appear() = 0;
    /// Leaves an explosion effect at the bomb's position.
    virtual void Explode() = 0;
};

}  // namespace zorbel
