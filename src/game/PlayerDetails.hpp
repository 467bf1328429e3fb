#pragma once
// One participant of a level: the human or a computer opponent, with the name,
// flag and character model it shows and the coins it has won. The records live
// as long as the level's controller and are shared, by pointer, with the
// bracket, the seat that plays them and the bracket screens.
#include "platform/scene/Prefab.hpp"

#include <memory>
#include <string>

namespace zorbel {

struct PlayerDetails {
    bool isAi = false;
    std::string name = "YOU";
    /// The name of the flag picture shown in the bracket; empty for none (the human).
    std::string flag;
    /// The model that the seat arrangement places for this participant.
    Prefab characterModel;
    /// Coins won so far in this level.
    int currentScore = 0;
    /// False once the participant has lost a tournament match.
    bool stillInGame = true;
    /// Set by a lost match, cleared by the bracket screen once it has drawn the loss.
    bool lostThisRound = false;
};

using PlayerDetailsPtr = std::shared_ptr<PlayerDetails>;

}  // namespace zorbel
