#include "game/MinimumWordLengthRule.hpp"

#include "words/Utf8.hpp"

#include <fmt/format.h>

namespace zorbel {
namespace {

// The length a player's phone would count: 16-bit units, two for a letter
// beyond the basic plane.
long Utf16Length(const std::string& word) {
    long units = 0;
    for (std::size_t pos = 0; pos < word.size();) units += utf8::Next(word, pos) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

MinimumWordLengthRule::MinimumWordLengthRule(int length) : minLength(length) {}

int MinimumWordLengthRule::GetPriority() const { return -100; }

bool MinimumWordLengthRule::IsValid(const std::string& word, std::string& message) const {
    if (Utf16Length(word) < minLength) {
        message = "Word too short";
        return false;
    }
    message.clear();
    return true;
}

std::string MinimumWordLengthRule::GetDescription() const {
    return fmt::format("Word must be at least {0} long", minLength);
}

}  // namespace zorbel
