/*
 * Tests a word's first character against one stored letter, ignoring case, and words the refusal
 * and the on-screen prompt.
 */
#include "game/StartsWithLetterRule.hpp"

#include "words/Utf8.hpp"

#include <fmt/format.h>

namespace zorbel {

StartsWithLetterRule::StartsWithLetterRule(char32_t c) : startingChar_(utf8::ToLower(c)) {}

int StartsWithLetterRule::GetPriority() const { return 1; }

bool StartsWithLetterRule::IsValid(const std::string& word, std::string& message) const {
    std::size_t pos = 0;
    // The empty test comes first so that utf8::Next has a character to read; an empty word is
    // refused like one with a wrong letter.
    if (!word.empty() && utf8::ToLower(utf8::Next(word, pos)) == startingChar_) {
        message.clear();
        return true;
    }
    std::string letter;
    utf8::Append(letter, startingChar_);
    message = fmt::format("Not starting with {0}", letter);
    return false;
}

std::string StartsWithLetterRule::GetDescription() const {
    std::string letter;
    utf8::Append(letter, utf8::ToUpper(startingChar_));
    return fmt::format("Type a word starting with: <{1}><size=100%>{0}</size>", letter, highlightColorHex);
}

}  // namespace zorbel
