#pragma once
// Plays the demo script's moves for the human seat: the next scripted word is
// tapped on the on-screen keyboard by the pointing hand, so the letters reach
// the seat the same way a player's taps do.
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class ZorbelPlayer;

class ZorbelPlayerAutoInput : public Behaviour {
public:
    Ref<ZorbelPlayer> player;

    /// Takes the next scripted word and has the scene's keyboard tap it, then Enter.
    void DoPlayerMove();
    /// Ends at once; computer seats play their own turns.
    Routine DoAIMove();
};

}  // namespace zorbel
