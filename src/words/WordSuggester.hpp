#pragma once
// The dictionary's answer to "did you mean ...?": known words near a word
// that it does not know. A candidate is one edit away with the try
// characters (one inserted, deleted or replaced, or two neighbours swapped),
// one replacement pair away, or a base word that sounds the same (the same
// phonetic code); it must be a word the dictionary accepts. Candidates are
// ranked nearest first: fewest edits, then the same phonetic code as the
// typed word, then words of the common-word list, then alphabetically.
//
// What it needs besides the loaded tables is built on the first call, not at
// load: the try characters that can appear in an accepted word, and the base
// words sorted by phonetic code (a quarter of a megabyte for the English
// dictionary). A game that never suggests pays nothing for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "words/AffixLookup.hpp"
#include "words/CandidateList.hpp"
#include "words/PhoneticCoder.hpp"
#include "words/WordTable.hpp"

namespace zorbel {

class WordList;

class WordSuggester {
public:
    /// What a dictionary lends the suggester for one call.
    struct Sources {
        const WordTable& baseWords;
        AffixLookup& lookup;
        const AffixRuleCollection& prefixRules;
        const AffixRuleCollection& suffixRules;
        const PhoneticCoder& phonetic;
        std::string_view tryCharacters;
        const std::vector<std::string>& replaceCharacters;
        const WordList* commonWords;  // may be null: then no word counts as common
    };

    /// Forgets what the first call built, for a dictionary that has been loaded again.
    void Reset();
    /// Up to `max` accepted words near `word`, best first; never `word` itself.
    std::vector<std::string> Suggest(const Sources& sources, std::string_view word, std::size_t max);

private:
    struct Candidate {
        int edits;
        bool samePhonetic;
        bool common;
    };

    void Prepare(const Sources& sources);
    void BuildPhoneticIndex(const Sources& sources);
    void OneEdit(const Sources& sources, std::string_view word);
    void Replacements(const Sources& sources, std::string_view word);
    void SoundsAlike(const Sources& sources, std::string_view word, const std::string& code);
    void Offer(const Sources& sources, std::string_view word, std::string_view candidate, int edits);

    bool prepared_ = false;
    // The try characters, each as its UTF-8 bytes, that an accepted word can hold.
    std::vector<std::string> tryCharacters_;
    // Base-word indices sorted by phonetic code; codes are made again when searched.
    std::vector<std::uint32_t> byPhoneticCode_;
    std::unordered_map<std::string, Candidate> found_;
    std::string buffer_;
    CandidateList scratch_;
};

}  // namespace zorbel
