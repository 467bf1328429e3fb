#pragma once
// A named prefix or suffix rule: its entries, and whether its forms may also
// take a prefix (meaningful for suffix rules only).
#include <string>

#include "words/AffixEntryCollection.hpp"

namespace zorbel {

struct AffixRule {
    std::string Name;
    bool AllowCombine = false;
    AffixEntryCollection AffixEntries;
};

inline bool operator==(const AffixRule& a, const AffixRule& b) {
    if (a.Name != b.Name || a.AllowCombine != b.AllowCombine || a.AffixEntries.Count() != b.AffixEntries.Count())
        return false;
    for (std::size_t i = 0; i < a.AffixEntries.Count(); ++i)
        if (!(a.AffixEntries[i] == b.AffixEntries[i])) return false;
    return true;
}

}  // namespace zorbel
