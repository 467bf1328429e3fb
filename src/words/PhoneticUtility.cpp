#include "words/PhoneticUtility.hpp"

#include <algorithm>
#include <cstddef>

#include "words/Utf8.hpp"

namespace zorbel {
namespace {

bool Fires(const PhoneticRule& rule, std::u32string_view remaining, std::size_t wordLength) {
    const auto count = static_cast<std::size_t>(std::max(rule.ConditionCount, 0));
    if (rule.BeginningOnly && remaining.size() != wordLength) return false;
    if (remaining.size() < count) return false;
    if (rule.EndOnly && remaining.size() != count) return false;
    for (std::size_t p = 0; p < count; ++p)
        if (!rule.Condition.Allows(remaining[p], static_cast<int>(p))) return false;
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
    std::u32string remaining = utf8::Decode(word);
    for (char32_t& c : remaining) c = utf8::ToUpper(c);
    const std::size_t wordLength = remaining.size();
    std::string code;
    // Rule files never make the text grow, but a hostile one could do so
    // forever; past this many steps, or this much text, the code made so far
    // is the answer.
    std::size_t stepsLeft = 8 * wordLength + 64;
    const std::size_t longest = 4 * wordLength + 256;
    std::u32string next;
    while (!remaining.empty() && stepsLeft-- > 0) {
        next = remaining;
        for (const PhoneticRule& rule : rules) {
            if (!Fires(rule, remaining, wordLength)) continue;
            // A consume count above the condition's length puts nothing back.
            const auto count = static_cast<std::size_t>(std::max(rule.ConditionCount, 0));
            const auto kept = static_cast<std::size_t>(std::clamp(rule.ConsumeCount, 0, rule.ConditionCount));
            const std::size_t consumed = count - kept;
            if (rule.ReplaceMode) {
                next = utf8::Decode(rule.ReplaceString);
                if (next.size() + remaining.size() - consumed > longest) return code;
                next.append(remaining, consumed);
            } else {
                if (rule.ReplaceString != "_") code += rule.ReplaceString;
                next.assign(remaining, consumed);
            }
            break;
        }
        if (next.size() == remaining.size())
            remaining.assign(next, 1);
        else
            remaining.swap(next);
    }
    return code;
}

}  // namespace zorbel
