#pragma once
// The entries of one affix rule, in file order.
#include "words/AffixEntry.hpp"
#include "words/RuleList.hpp"

namespace zorbel {

inline bool operator==(const AffixEntry& a, const AffixEntry& b) {
    return a.StripCharacters == b.StripCharacters && a.AddCharacters == b.AddCharacters &&
           a.ConditionCount == b.ConditionCount && a.Condition == b.Condition;
}

using AffixEntryCollection = RuleList<AffixEntry>;
using AffixEntryEnumerator = AffixEntryCollection::Enumerator;

}  // namespace zorbel
