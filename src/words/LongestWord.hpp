#pragma once
// The length of the longest word the game could accept: the longest of the
// word list's words and of every form the full dictionary derives. Typing
// past it can only make a word no dictionary holds, so the seat stops taking
// letters there.
#include <cstddef>

namespace zorbel {

class WordDictionary;
class WordList;

class LongestWord {
public:
    /// In characters; 0 when neither is loaded. Expands only the base words that could
    /// still beat the longest found, so a large dictionary costs a few expansions.
    static std::size_t Length(WordDictionary* dictionary, const WordList* list);
};

}  // namespace zorbel
