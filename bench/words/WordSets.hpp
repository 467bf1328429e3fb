#pragma once
// The word sets both dictionaries answer in the benchmarks and the cross-check:
// lower-case words that hunspell accepts, drawn from our dictionary's base
// words and their expansions, and as many that it rejects, made from real
// words by changing one letter. Drawn with a fixed seed, so every run asks
// the same words.
#include <cstddef>
#include <string>
#include <vector>

namespace zorbel::bench {

struct WordSets {
    std::vector<std::string> accepted;  // hunspell says yes
    std::vector<std::string> rejected;  // hunspell says no
};

/// Builds `count` words of each kind (fewer only if the dictionary runs out).
WordSets MakeWordSets(std::size_t count);

/// `count` slips a player makes: words of the common-word list of three letters or
/// more with one letter inserted, deleted, replaced or swapped with its neighbour,
/// that neither hunspell nor our dictionary knows. Seeded, so every run asks the same.
std::vector<std::string> MakeNearMisses(std::size_t count);

/// The paths the programs use unless the environment names others
/// (ZORBEL_DICTIONARY, ZORBEL_WORD_LIST, HUNSPELL_AFF, HUNSPELL_DIC).
std::string OurDictionaryPath();
std::string OurWordListPath();
std::string HunspellAffPath();
std::string HunspellDicPath();

}  // namespace zorbel::bench
