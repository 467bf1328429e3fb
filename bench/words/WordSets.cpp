/*
 * Draws test words by loading both dictionaries and filtering candidates through them. One path
 * expands our dictionary into shuffled forms and sorts them by hunspell's verdict, changing a
 * letter for the rejected set; the other damages common words and keeps those neither dictionary
 * knows. File paths come from the environment first, then from compile-time defaults.
 */
#include "WordSets.hpp"

#include <hunspell.hxx>

#include <algorithm>
#include <fstream>
#include <cstdlib>
#include <random>
#include <unordered_set>

#include "words/WordDictionary.hpp"

namespace zorbel::bench {
namespace {

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return v && *v ? v : fallback;
}

bool LowerAscii(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string OurDictionaryPath() { return Env("ZORBEL_DICTIONARY", ZORBEL_DICTIONARY); }
std::string OurWordListPath() { return Env("ZORBEL_WORD_LIST", ZORBEL_WORD_LIST); }
std::string HunspellAffPath() { return Env("HUNSPELL_AFF", HUNSPELL_AFF); }
std::string HunspellDicPath() { return Env("HUNSPELL_DIC", HUNSPELL_DIC); }

WordSets MakeWordSets(std::size_t count) {
    WordDictionary ours(OurDictionaryPath());
    ours.Initialize();
    Hunspell hunspell(HunspellAffPath().c_str(), HunspellDicPath().c_str());

    // Every form of every base word, each once, in a seeded shuffle.
    std::vector<std::string> forms;
    // Serves twice: it drops repeated forms here, and later keeps a changed word that is itself
    // one of our forms out of the rejected set.
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < ours.BaseWords().Count(); ++i)
        for (std::string& f : ours.ExpandWord(ours.BaseWords().WordAt(i)))
            if (LowerAscii(f) && seen.insert(f).second) forms.push_back(std::move(f));
    std::mt19937 rng(20240601);
    std::shuffle(forms.begin(), forms.end(), rng);

    WordSets sets;
    for (const std::string& f : forms) {
        if (sets.accepted.size() >= count) break;
        if (hunspell.spell(f)) sets.accepted.push_back(f);
    }
    std::uniform_int_distribution<int> letter(0, 25);
    for (const std::string& f : forms) {
        if (sets.rejected.size() >= count) break;
        std::string changed = f;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(rng);
        changed[at] = static_cast<char>('a' + letter(rng));
        // Drawing the letter already there changes nothing, and cat turned into bat is skipped if
        // bat is a form too.
        if (changed == f || seen.count(changed)) continue;
        if (!hunspell.spell(changed)) sets.rejected.push_back(changed);
    }
    return sets;
}

std::vector<std::string> MakeNearMisses(std::size_t count) {
    std::vector<std::string> common;
    std::ifstream in(OurWordListPath());
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("//") && line.size() >= 3 && LowerAscii(line)) common.push_back(line);
    WordDictionary ours(OurDictionaryPath());
    ours.Initialize();
    Hunspell hunspell(HunspellAffPath().c_str(), HunspellDicPath().c_str());

    std::mt19937 rng(20260101);
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    auto below = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    std::unordered_set<std::string> seen;
    std::vector<std::string> misses;
    // The cap on attempts ends the loop when new misses get rare, so the result can be shorter
    // than count.
    for (int attempts = 0; misses.size() < count && attempts < 100000 && !common.empty(); ++attempts) {
        std::string w = common[below(common.size())];
        const char letter = static_cast<char>('a' + below(26));
        switch (below(4)) {
            case 0: w.insert(below(w.size() + 1), 1, letter); break;
            case 1: w.erase(below(w.size()), 1); break;
            case 2: w[below(w.size())] = letter; break;
            default: {
                // Stops one short of the last letter so that at + 1 exists: for "word", at is 0 to
                // 2, and 1 gives "wrod".
                const std::size_t at = below(w.size() - 1);
                std::swap(w[at], w[at + 1]);
            }
        }
        // Inserting first means a repeated slip is not looked up again, whether it passed or not.
        if (seen.insert(w).second && !ours.Contains(w) && !hunspell.spell(w)) misses.push_back(w);
    }
    return misses;
}

}  // namespace zorbel::bench
