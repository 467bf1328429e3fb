#pragma once
// What the front ends and the bots ask of a level in play: kept in one place so that the
// terminal, the bot and the player model read the rule and the turn the same way.
#include <string>

namespace zorbel {

class KeyboardController;
class Zorbel;

/// The letter the active rule wants words to start with; 0 while no such rule is active.
char32_t RuleLetter(const Zorbel& controller);
/// True while the human seat holds the bomb and the turn waits for its word.
bool HumanToMove(const Zorbel& controller);
/// A tap on the key's button when the keyboard shows one, else the keyboard's own entry point,
/// so that a key typed for the player goes where a finger's tap would.
void TapKey(KeyboardController& keyboard, const std::string& key);

}  // namespace zorbel
