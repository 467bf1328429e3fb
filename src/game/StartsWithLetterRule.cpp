#include "game/StartsWithLetterRule.hpp"

#include "words/Utf8.hpp"

#include <fmt/format.h>

namespace zorbel {

char32_t ToLowerLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    // Latin Extended-A pairs capitals and small letters by parity, with the
    // runs from U+0139 to U+0148 and from U+0179 to U+017E shifted by one.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c == 0x130) return 'i';
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

StartsWithLetterRule::StartsWithLetterRule(char32_t c) : startingChar_(ToLowerLetter(c)) {}

int StartsWithLetterRule::GetPriority() const { return 1; }

bool StartsWithLetterRule::IsValid(const std::string& word, std::string& message) const {
    std::size_t pos = 0;
    if (!word.empty() && ToLowerLetter(utf8::Next(word, pos)) == startingChar_) {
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
