/*
 * Answers questions about the rule and the turn from the controller's state, and enters keys by
 * way of the keyboard's buttons.
 */
#include "app/session/TableQueries.hpp"

#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"

#include <memory>

namespace zorbel {

char32_t RuleLetter(const Zorbel& controller) {
    if (!controller.rules) return 0;
    // Another kind of rule, or none, casts to null and ends as 0.
    auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(controller.rules->GetActiveRule());
    return rule ? rule->startingChar() : 0;
}

// Without the actualPlayer test, two null pointers would compare equal and count as a turn.
bool HumanToMove(const Zorbel& controller) {
    return controller.currentState() == Zorbel::State::WaitingForInput && controller.actualPlayer() &&
           controller.currentPlayer() == controller.actualPlayer();
}

void TapKey(KeyboardController& keyboard, const std::string& key) {
    // A refused click falls through to PressKey as well.
    if (KeyboardButtonController* button = keyboard.FindKey(key))
        if (Button* b = button->GetComponent<Button>(); b && b->Click()) return;
    keyboard.PressKey(key);
}

}  // namespace zorbel
