#include "words/LongestWord.hpp"

#include "words/Utf8.hpp"
#include "words/WordDictionary.hpp"
#include "words/WordList.hpp"

#include <algorithm>
#include <vector>

namespace zorbel {
namespace {

// The most characters one rule of the collection can add to a word.
std::size_t MostGrowth(const AffixRuleCollection& rules) {
    std::size_t most = 0;
    for (const AffixRule* rule : rules.Values()) {
        for (std::size_t i = 0; i < rule->AffixEntries.Count(); ++i) {
            const AffixEntry& e = rule->AffixEntries[i];
            const std::size_t add = utf8::Length(e.AddCharacters), strip = utf8::Length(e.StripCharacters);
            if (add > strip) most = std::max(most, add - strip);
        }
    }
    return most;
}

std::size_t LongestInList(const WordList& list) {
    std::size_t longest = 0;
    const GroupedDictionary& groups = list.groupedDictionary();
    for (char32_t letter : groups.Keys())
        if (const WordsForCharacter* words = groups.Find(letter); words && !words->groups().empty())
            longest = std::max(longest, static_cast<std::size_t>(words->groups().rbegin()->first));
    return longest;
}

}  // namespace

std::size_t LongestWord::Length(WordDictionary* dictionary, const WordList* list) {
    std::size_t longest = list ? LongestInList(*list) : 0;
    if (!dictionary) return longest;
    const WordTable& bases = dictionary->BaseWords();
    std::vector<std::size_t> lengths(bases.Count());
    for (std::size_t i = 0; i < bases.Count(); ++i) {
        lengths[i] = utf8::Length(bases.At(i).Text);
        longest = std::max(longest, lengths[i]);
    }
    // Only a base word within a prefix's and a suffix's growth of the longest can derive a longer
    // form, so a large dictionary costs a pass over its words and a few expansions.
    const std::size_t growth = MostGrowth(dictionary->PrefixRules()) + MostGrowth(dictionary->SuffixRules());
    for (std::size_t i = 0; i < bases.Count(); ++i) {
        if (lengths[i] + growth <= longest) continue;
        for (const std::string& form : dictionary->ExpandWord(bases.WordAt(i)))
            longest = std::max(longest, utf8::Length(form));
    }
    return longest;
}

}  // namespace zorbel
