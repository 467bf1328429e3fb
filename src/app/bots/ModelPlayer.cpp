#include "app/bots/ModelPlayer.hpp"
#include "app/session/TableQueries.hpp"

#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"

#include <optional>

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

void ModelPlayer::Update(World& world, Zorbel* controller, KeyboardController* keyboard) {
    if (!seat_.Follow(world, controller)) return;
    if (const std::optional<double> from = seat_.TakeTurn()) Plan(*controller, *from);
    seat_.TapDue(keyboard, world.clock().time());
}

void ModelPlayer::Plan(Zorbel& controller, double from) {
    ++turns_;
    const PlayerModel::Turn turn = model_.PlanTurn(RuleLetter(controller), words_, [&controller](const std::string& w) {
        return !controller.IsValidWordThisRound(w);
    });
    blanks_ += turn.blank;
    slips_ += turn.slips;
    for (const PlayerModel::Keystroke& k : turn.keys) seat_.Queue(from + k.at, Label(k));
}

}  // namespace zorbel
