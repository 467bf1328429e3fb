#include "app/bots/ModelPlayer.hpp"
#include "app/session/TableQueries.hpp"

#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"

namespace zorbel {
namespace {

std::string Label(const PlayerModel::Keystroke& k) {
    switch (k.kind) {
    case PlayerModel::Keystroke::Kind::Delete: return KeyboardController::deleteLabel;
    case PlayerModel::Keystroke::Kind::Enter: return KeyboardController::enterLabel;
    case PlayerModel::Keystroke::Kind::Letter: break;
    }
    return k.letter;
}

}  // namespace

void ModelPlayer::Follow(World& world, Zorbel& controller) {
    controller_ = controller;
    taps_.clear();
    turnFrom_.reset();
    // The player starts thinking when the bomb is thrown to them, not when the game next looks.
    playerChanged_ = controller.OnPlayerChange.Subscribe([this, &world](ZorbelSeat& seat) {
        if (!seat.isAi) turnFrom_ = world.clock().time();
    });
}

void ModelPlayer::Update(World& world, Zorbel* controller, KeyboardController* keyboard) {
    if (!controller) return;
    if (controller_.get() != controller) Follow(world, *controller);
    if (!HumanToMove(*controller)) {
        taps_.clear();
        return;
    }
    if (turnFrom_) {
        Plan(*controller, *turnFrom_);
        turnFrom_.reset();
    }
    const double now = world.clock().time();
    while (keyboard && !taps_.empty() && taps_.front().at <= now) {
        const std::string key = Label(taps_.front().keystroke);
        taps_.pop_front();
        TapKey(*keyboard, key);
    }
}

void ModelPlayer::Plan(Zorbel& controller, double from) {
    taps_.clear();
    ++turns_;
    const PlayerModel::Turn turn = model_.PlanTurn(RuleLetter(controller), words_, [&controller](const std::string& w) {
        return !controller.IsValidWordThisRound(w);
    });
    blanks_ += turn.blank;
    slips_ += turn.slips;
    for (const PlayerModel::Keystroke& k : turn.keys) taps_.push_back({from + k.at, k});
}

}  // namespace zorbel
