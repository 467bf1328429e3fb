#pragma once
// The named animation triggers of one seat model: holding the bomb, throwing
// it, cheering when another seat blows up, and falling down. Each operation
// fires its one trigger and nothing else.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class Animator;

class PlayerAnimationsStates : public Behaviour {
public:
    Ref<Animator> myAnimator;

    /// The seat received the bomb: "CrossJumps".
    void HoldBomb() { Fire("CrossJumps"); }
    /// The seat's word was accepted and the bomb leaves its hands: "DynIdle".
    void ThrowBomb() { Fire("DynIdle"); }
    /// Another seat blew up: "WaveDance".
    void DoVictory() { Fire("WaveDance"); }
    /// This seat blew up: "Death".
    void DoFallDown() { Fire("Death"); }

    /// The trigger fired last; empty before the first.
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    void Fire(const char* trigger);

    std::string lastTrigger_;
};

}  // namespace zorbel
