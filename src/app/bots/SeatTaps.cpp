#include "app/bots/SeatTaps.hpp"

#include "app/session/TableQueries.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelSeat.hpp"
#include "platform/scene/World.hpp"

#include <utility>

namespace zorbel {

bool SeatTaps::Follow(World& world, Zorbel* controller) {
    if (!controller) return false;
    if (controller_.get() != controller) {
        controller_ = *controller;
        taps_.clear();
        turnFrom_.reset();
        // A turn starts when the bomb is thrown to the seat, not when its player next looks at the game.
        playerChanged_ = controller->OnPlayerChange.Subscribe([this, &world](ZorbelSeat& seat) {
            if (!seat.isAi) turnFrom_ = world.clock().time();
        });
    }
    if (!HumanToMove(*controller)) {
        // The turn ended (a word accepted, the timer out): what was left to type is dropped.
        taps_.clear();
        return false;
    }
    return true;
}

std::optional<double> SeatTaps::TakeTurn() {
    const std::optional<double> from = std::exchange(turnFrom_, std::nullopt);
    if (from) taps_.clear();
    return from;
}

void SeatTaps::Queue(double at, std::string key) { taps_.push_back({at, std::move(key)}); }

void SeatTaps::TapDue(KeyboardController* keyboard, double now) {
    while (keyboard && !taps_.empty() && taps_.front().at <= now) {
        const std::string key = std::move(taps_.front().key);
        taps_.pop_front();
        TapKey(*keyboard, key);
    }
}

}  // namespace zorbel
