/*
 * Turns the player model's plan into key taps at the player's seat. On each frame Update follows
 * the controller, plans once when a new turn begins, and then taps what is due by the world's
 * clock.
 */
#include "app/bots/ModelPlayer.hpp"
#include "app/session/TableQueries.hpp"

#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "words/Utf8.hpp"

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
    // A word that comes to mind and will not do, played already or shorter than the level takes,
    // is dropped at the cost of another moment's thought.
    const std::size_t shortest = static_cast<std::size_t>(controller.minimumWordLength);
    // The callback returns true for a word to refuse. Length is counted in letters, as bytes would
    // let short accented words through.
    const PlayerModel::Turn turn =
        model_.PlanTurn(RuleLetter(controller), words_, [&controller, shortest](const std::string& w) {
            return utf8::Length(w) < shortest || !controller.IsValidWordThisRound(w);
        });
    // A blank turn adds 1 here and carries no keys, so nothing is queued for it.
    blanks_ += turn.blank;
    slips_ += turn.slips;
    // Planned times count from the turn's start: a key at 1.5 in a turn that began at 12.0 is
    // tapped at 13.5.
    for (const PlayerModel::Keystroke& k : turn.keys) seat_.Queue(from + k.at, Label(k));
}

}  // namespace zorbel
