#pragma once
// A word must be at least so many characters long. Characters are counted as
// 16-bit units, so a letter outside the basic plane counts twice.
#include "game/WordRule.hpp"

namespace zorbel {

class MinimumWordLengthRule : public WordRule {
public:
    /// The shortest word the game takes: the controller's rule, the floor of the computer's word
    /// lengths and the length a computer short of words falls back to.
    static constexpr int defaultMinLength = 2;

    explicit MinimumWordLengthRule(int length);

    /// The smallest number of characters a word may have.
    int minLength;

    /// -100: the length is tested before anything else.
    int GetPriority() const override;
    /// False with "Word too short" below `minLength` characters.
    bool IsValid(const std::string& word, std::string& message) const override;
    /// "Word must be at least 2 long".
    std::string GetDescription() const override;
};

}  // namespace zorbel
