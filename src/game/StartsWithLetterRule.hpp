#pragma once
// The turn's letter: a word must start with it. The letter is kept in lower
// case because words are compared in lower case; the player sees it upper-cased
// and highlighted in the rule label.
#include "game/WordRule.hpp"

namespace zorbel {

class StartsWithLetterRule : public WordRule {
public:
    /// Stores `c` in lower case, whatever case it comes in.
    explicit StartsWithLetterRule(char32_t c);

    /// The colour of the letter in the description.
    std::string highlightColorHex = "#FF9E00";

    /// The letter a word must start with, in lower case; only the constructor sets it.
    char32_t startingChar() const { return startingChar_; }

    /// 1: above the length rule, so this is the rule the player is shown.
    int GetPriority() const override;
    /// True when the lower-cased word's first character is the letter; "Not starting with k" otherwise.
    bool IsValid(const std::string& word, std::string& message) const override;
    /// "Type a word starting with: <#FF9E00><size=100%>K</size>".
    std::string GetDescription() const override;

private:
    char32_t startingChar_;
};

}  // namespace zorbel
