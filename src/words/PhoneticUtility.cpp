#include "words/PhoneticUtility.hpp"

#include <algorithm>
#include <cstddef>

#include "words/Utf8.hpp"

namespace zorbel {
namespace {

// The text still to code is kept back to front, so that taking letters off its front
// and putting a replacement there cost only what they move, never a copy of the rest:
// a long word is coded in time linear in its length.
bool Fires(const PhoneticRule& rule, const std::u32string& reversed, std::size_t wordLength) {
    const std::size_t size = reversed.size();
    const auto count = static_cast<std::size_t>(std::max(rule.ConditionCount, 0));
    if (rule.BeginningOnly && size != wordLength) return false;
    if (size < count) return false;
    if (rule.EndOnly && size != count) return false;
    for (std::size_t p = 0; p < count; ++p)
        if (!rule.Condition.Allows(reversed[size - 1 - p], static_cast<int>(p))) return false;
    return true;
}

}  // namespace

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
    const std::u32string decoded = utf8::Decode(word);
    std::u32string reversed(decoded.rbegin(), decoded.rend());
    for (char32_t& c : reversed) c = utf8::ToUpper(c);
    const std::size_t wordLength = reversed.size();
    std::string code;
    // Rule files never make the text grow, but a hostile one could do so
    // forever; past this many steps, or this much text, the code made so far
    // is the answer.
    std::size_t stepsLeft = 8 * wordLength + 64;
    const std::size_t longest = 4 * wordLength + 256;
    while (!reversed.empty() && stepsLeft-- > 0) {
        const std::size_t size = reversed.size();
        for (const PhoneticRule& rule : rules) {
            if (!Fires(rule, reversed, wordLength)) continue;
            // A consume count above the condition's length puts nothing back.
            const auto count = static_cast<std::size_t>(std::max(rule.ConditionCount, 0));
            const auto kept = static_cast<std::size_t>(std::clamp(rule.ConsumeCount, 0, rule.ConditionCount));
            const std::size_t consumed = count - kept;
            if (rule.ReplaceMode) {
                const std::u32string replacement = utf8::Decode(rule.ReplaceString);
                if (replacement.size() + size - consumed > longest) return code;
                reversed.resize(size - consumed);
                reversed.append(replacement.rbegin(), replacement.rend());
            } else {
                if (rule.ReplaceString != "_") code += rule.ReplaceString;
                reversed.resize(size - consumed);
            }
            break;
        }
        // Nothing fired, or the text kept its length: its first letter is passed over.
        if (reversed.size() == size) reversed.pop_back();
    }
    return code;
}

}  // namespace zorbel
