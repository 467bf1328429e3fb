#pragma once
#include "app/bots/PlayerModel.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"

#include <deque>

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
    struct Tap {
        double at;
        PlayerModel::Keystroke keystroke;
    };

    void Follow(World& world, Zorbel& controller);
    void Plan(Zorbel& controller, double from);

    PlayerModel model_;
    const PlayerVocabulary& words_;
    Ref<Zorbel> controller_;
    Connection playerChanged_;
    /// Game time at which the bomb reached the seat; set until the turn is planned.
    std::optional<double> turnFrom_;
    std::deque<Tap> taps_;
    int turns_ = 0;
    int blanks_ = 0;
    int slips_ = 0;
};

}  // namespace zorbel
