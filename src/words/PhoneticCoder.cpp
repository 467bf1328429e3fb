#include "words/PhoneticCoder.hpp"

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

PhoneticCoder::PhoneticCoder(const PhoneticRuleCollection& rules) : rules_(&rules) {
    std::uint32_t index = 0;
    for (const PhoneticRule& rule : rules) {
        if (rule.ConditionCount <= 0) {
            for (auto& list : byFirst_) list.push_back(index);
            everywhere_.push_back(index);
        } else {
            for (char32_t c = 0; c < kCodes; ++c)
                if (rule.Condition.Allows(c, 0)) byFirst_[c].push_back(index);
        }
        ++index;
    }
}

std::string PhoneticCoder::Code(std::string_view word) const {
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
        for (std::uint32_t i : RulesFor(reversed.back())) {
            const PhoneticRule& rule = (*rules_)[i];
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
