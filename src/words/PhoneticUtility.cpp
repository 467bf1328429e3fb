/*
 * Turns a phonetic rule's text into the fields PhoneticCoder tests, and codes a single word with a
 * coder built for that one call.
 */
#include "words/PhoneticUtility.hpp"

#include <algorithm>
#include <cstddef>

#include "words/PhoneticCoder.hpp"
#include "words/Utf8.hpp"

namespace zorbel {
// The counts go up from the values the rule arrives with, so positions begin at 0 only for a rule
// whose ConditionCount is 0. From there "(AB)C-$" allows A or B at position 0 and C at position 1,
// giving ConditionCount 2 and ConsumeCount 1: the coder takes off 2 - 1 = 1 character.
void PhoneticUtility::EncodeRule(std::string_view text, PhoneticRule& rule) {
    rule.Condition.Clear();
    bool inGroup = false;
    std::u32string group;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = utf8::Next(text, pos);
        switch (ch) {
            case '$': rule.EndOnly = true; break;
            case '^': rule.BeginningOnly = true; break;
            case '<': rule.ReplaceMode = true; break;
            case '-': ++rule.ConsumeCount; break;
            case '(': inGroup = true; break;
            default:
                if (ch >= '0' && ch <= '9') {
                    rule.Priority = static_cast<int>(ch - '0');
                } else if (ch == ')' && inGroup) {
                    // The whole group shares one position, counted at its closing bracket; a group
                    // left open adds none.
                    for (char32_t c : group) rule.Condition.Set(c, rule.ConditionCount);
                    group.clear();
                    inGroup = false;
                    ++rule.ConditionCount;
                } else if (inGroup) {
                    group.push_back(ch);
                } else {
                    rule.Condition.Set(ch, rule.ConditionCount);
                    ++rule.ConditionCount;
                }
        }
    }
}

std::string PhoneticUtility::Code(const PhoneticRuleCollection& rules, std::string_view word) {
    return PhoneticCoder(rules).Code(word);
}

}  // namespace zorbel
