#pragma once
#include "app/bots/PlayerModel.hpp"
#include "app/bots/SeatTaps.hpp"

namespace zorbel {

class KeyboardController;
class PlayerVocabulary;
class World;
class Zorbel;

/// A player model at the player's seat: when the bomb reaches the seat it
/// plans the turn, then taps the on-screen keyboard's keys at the planned
/// moments of game time, exactly as a finger would. What was left to type
/// when the turn ends (a word accepted, the bomb gone off) is dropped.
class ModelPlayer {
public:
    /// `words` must outlive the player.
    ModelPlayer(PlayerModel model, const PlayerVocabulary& words) : model_(std::move(model)), words_(words) {}

    /// Taps what is due; call before each frame with the level's controller (or null) and the keyboard.
    void Update(World& world, Zorbel* controller, KeyboardController* keyboard);

    int turns() const { return turns_; }
    int blanks() const { return blanks_; }
    int slips() const { return slips_; }

private:
    void Plan(Zorbel& controller, double from);

    PlayerModel model_;
    const PlayerVocabulary& words_;
    SeatTaps seat_;
    int turns_ = 0;
    int blanks_ = 0;
    int slips_ = 0;
};

}  // namespace zorbel
