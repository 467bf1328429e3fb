#include "WordSets.hpp"

#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <unordered_set>

#include "words/WordDictionary.hpp"

namespace zorbel::bench {
namespace {

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

bool LowerAscii(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string OurDictionaryPath() { return Env("ZORBEL_DICTIONARY", ZORBEL_DICTIONARY); }
std::string HunspellAffPath() { return Env("HUNSPELL_AFF", HUNSPELL_AFF); }
std::string HunspellDicPath() { return Env("HUNSPELL_DIC", HUNSPELL_DIC); }

WordSets MakeWordSets(std::size_t count) {
    WordDictionary ours(OurDictionaryPath());
    ours.Initialize();
    Hunspell hunspell(HunspellAffPath().c_str(), HunspellDicPath().c_str());

    // Every form of every base word, each once, in a seeded shuffle.
    std::vector<std::string> forms;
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
        if (changed == f || seen.count(changed)) continue;
        if (!hunspell.spell(changed)) sets.rejected.push_back(changed);
    }
    return sets;
}

}  // namespace zorbel::bench
