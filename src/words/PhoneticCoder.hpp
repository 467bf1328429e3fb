#pragma once
// The sound-alike code of words under one list of phonetic rules, made fast
// enough to code a whole dictionary: at every step only the rules whose first
// condition position admits the text's next character can fire, so those are
// listed per character ahead of time, in the list's order. The answer is the
// one trying every rule in order would give. It points into the rule list,
// which must outlive it unchanged.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/PhoneticRuleCollection.hpp"

namespace zorbel {

class PhoneticCoder {
public:
    explicit PhoneticCoder(const PhoneticRuleCollection& rules);

    /// The code of the word: the rules tried in list order at each step; empty for an empty word.
    std::string Code(std::string_view word) const;

private:
    const std::vector<std::uint32_t>& RulesFor(char32_t first) const {
        return first < kCodes ? byFirst_[first] : everywhere_;
    }

    static constexpr char32_t kCodes = 256;
    const PhoneticRuleCollection* rules_;
    // Per character code: the rules that may fire on a text starting with it.
    std::array<std::vector<std::uint32_t>, kCodes> byFirst_;
    // Rules without a condition, which may fire on any text.
    std::vector<std::uint32_t> everywhere_;
};

}  // namespace zorbel
