#pragma once
// The string work under affix rules: deriving a form from a base word, taking
// an affix off a form to get a candidate base word, and encoding a rule's
// condition text. Stateless; lengths and positions count characters.
#include <cstddef>
#include <string>
#include <string_view>

#include "words/AffixEntry.hpp"
#include "words/AffixRule.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

class AffixUtility {
public:
    /// The word with the suffix of the rule's first entry whose condition it meets, or the word unchanged.
    static std::string AddSuffix(std::string_view word, const AffixRule& rule);
    /// The same for a prefix rule, testing the word's first characters.
    static std::string AddPrefix(std::string_view word, const AffixRule& rule);
    /// The candidate base word under one suffix entry, or the word unchanged.
    static std::string RemoveSuffix(std::string_view word, const AffixEntry& entry);
    /// The candidate base word under one prefix entry, or the word unchanged.
    static std::string RemovePrefix(std::string_view word, const AffixEntry& entry);
    /// Fills the entry's condition table and position count from a condition text.
    static void EncodeConditions(std::string_view conditionText, AffixEntry& entry);

    /// True when the last `count` characters of the text meet the condition;
    /// false when the text has fewer.
    static bool MeetsSuffixCondition(std::string_view text, const ConditionTable& condition, int count) {
        std::size_t end = text.size();
        for (int p = count - 1; p >= 0; --p) {
            if (end == 0) return false;
            const auto b = static_cast<unsigned char>(text[end - 1]);
            char32_t code = b;
            if (b < 0x80)
                --end;
            else
                code = utf8::Previous(text, end);
            if (!condition.Allows(code, p)) return false;
        }
        return true;
    }
    /// True when the first `count` characters of the text meet the condition.
    static bool MeetsPrefixCondition(std::string_view text, const ConditionTable& condition, int count) {
        std::size_t pos = 0;
        for (int p = 0; p < count; ++p) {
            if (pos >= text.size()) return false;
            const auto b = static_cast<unsigned char>(text[pos]);
            char32_t code = b;
            if (b < 0x80)
                ++pos;
            else
                code = utf8::Next(text, pos);
            if (!condition.Allows(code, p)) return false;
        }
        return true;
    }
};

}  // namespace zorbel
