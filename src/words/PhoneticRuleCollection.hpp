#pragma once
// The phonetic rules in file order; the code tries them in this order.
#include "words/PhoneticRule.hpp"
#include "words/RuleList.hpp"

namespace zorbel {

inline bool operator==(const PhoneticRule& a, const PhoneticRule& b) {
    return a.ConditionCount == b.ConditionCount && a.BeginningOnly == b.BeginningOnly && a.EndOnly == b.EndOnly &&
           a.ReplaceMode == b.ReplaceMode && a.ConsumeCount == b.ConsumeCount && a.Priority == b.Priority &&
           a.ReplaceString == b.ReplaceString && a.Condition == b.Condition;
}

using PhoneticRuleCollection = RuleList<PhoneticRule>;
using PhoneticRuleEnumerator = PhoneticRuleCollection::Enumerator;

}  // namespace zorbel
