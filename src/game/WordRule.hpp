#pragma once
// One test that a submitted word must pass before the dictionary and the
// game's word history are asked. The rule set runs its rules from the lowest
// priority up, so a cheap, general rule (length) speaks before a specific one
// (the letter); the highest-priority rule is the one the player is shown.
#include <string>

namespace zorbel {

class WordRule {
public:
    virtual ~WordRule() = default;

    /// The rule's place in the set: lower runs first, the highest is the active rule.
    virtual int GetPriority() const = 0;
    /// Whether the word passes; `message` says why not, and is empty when it passes.
    virtual bool IsValid(const std::string& word, std::string& message) const = 0;
    /// Text for the player, with rich-text colour and size tags.
    virtual std::string GetDescription() const = 0;
};

}  // namespace zorbel
