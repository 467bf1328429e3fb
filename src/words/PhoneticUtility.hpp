#pragma once
// Phonetic rules: encoding a rule's text, and running a rule list over a word
// to make its sound-alike code.
#include <string>
#include <string_view>

#include "words/PhoneticRuleCollection.hpp"

namespace zorbel {

class PhoneticUtility {
public:
    /// Fills the rule's condition, flags and counts from its rule text. Fields the
    /// text does not touch keep their values.
    static void EncodeRule(std::string_view ruleText, PhoneticRule& rule);
    /// The code of the word under the rules, tried in list order at each step;
    /// empty for an empty word. A caller that codes many words keeps a PhoneticCoder.
    static std::string Code(const PhoneticRuleCollection& rules, std::string_view word);
};

}  // namespace zorbel
