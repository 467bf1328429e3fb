#pragma once
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"

#include <deque>
#include <optional>
#include <string>

namespace zorbel {

class KeyboardController;
class World;
class Zorbel;

/// The hands at the player's seat, whoever decides what they type: they
/// follow the level in play, note the moment the bomb reaches the seat so
/// that each turn is planned once, and tap the planned keys on the on-screen
/// keyboard when their moment of game time comes, as a finger would. What
/// was left to type when the turn ends (a word accepted, the bomb gone off)
/// is dropped, and so is what was queued in the level before.
class SeatTaps {
public:
    /// Keeps to the level of `controller`, listening afresh for the bomb on a new one. False
    /// while there is no level (what is queued waits for it) or while the seat is not to move
    /// (what is queued is dropped); nothing is to be planned or tapped then.
    bool Follow(World& world, Zorbel* controller);
    /// Once for each turn, the game time at which the bomb reached the seat, with the queue
    /// emptied for the turn's plan; nullopt while no turn waits to be planned.
    std::optional<double> TakeTurn();
    /// Queues a tap on `key` at game time `at`. Taps go in the order queued: each once its time
    /// has come and the one before it has gone.
    void Queue(double at, std::string key);
    /// Taps the keys due by game time `now`; none without a keyboard.
    void TapDue(KeyboardController* keyboard, double now);

private:
    struct Tap {
        double at;
        std::string key;
    };

    Ref<Zorbel> controller_;
    Connection playerChanged_;
    std::optional<double> turnFrom_;
    std::deque<Tap> taps_;
};

}  // namespace zorbel
