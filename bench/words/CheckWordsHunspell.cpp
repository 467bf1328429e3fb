// Cross-check: on the benchmark's word sets, and on hunspell's own lower-case
// stems, our Contains over the generated English dictionary must give
// hunspell's answer, except where the two formats differ in what they can
// say. Each such difference is a named case below with its reason; a
// disagreement that no case explains fails the run.
//
//  - suffix-needs-no-flag-after-combine: once a combinable suffix is off, our
//    lookup checks only the prefix rule's key against the base word; the
//    suffix rule need not be named. hunspell wants the base word to carry
//    both flags, so prefix + base + a suffix the base does not take is ours
//    alone: "reeder" loses "r" to a combinable suffix rule, leaving "reed",
//    then "re" to a prefix rule, leaving "ed", which takes "re" but not "-er".
//  - prefix-combine-flag-ignored: hunspell combines a prefix and a suffix only
//    when both rules say "Y"; our format reads the flag of suffix rules only.
//  - forbidden: hunspell can mark a word forbidden; our format cannot.
//  - compound-or-numeric: hunspell's compound rules (ordinals such as 21st)
//    have no counterpart in our format.
//  - dropped-entry: the generator keeps only lower-case a-z words, so a form
//    of an entry it dropped (capitalised, with an apostrophe or a digit) is
//    unknown here.
#include <hunspell.hxx>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "WordSets.hpp"
#include "platform/core/Log.hpp"
#include "words/AffixUtility.hpp"
#include "words/Utf8.hpp"
#include "words/WordDictionary.hpp"

namespace {

using zorbel::WordDictionary;

// Why our yes meets hunspell's no, or the reverse; empty when nothing explains it.
std::string Explain(WordDictionary& ours, Hunspell& peer, const std::string& word, bool oursSays) {
    if (oursSays) {
        // A yes hunspell does not share. Find how we accepted it.
        for (const auto& [sname, srule] : ours.SuffixRules()) {
            if (!srule.AllowCombine) continue;
            for (const auto& se : srule.AffixEntries) {
                const std::string t = zorbel::AffixUtility::RemoveSuffix(word, se);
                if (t == word) continue;
                for (const auto& [pname, prule] : ours.PrefixRules())
                    for (const auto& pe : prule.AffixEntries) {
                        const std::string b = zorbel::AffixUtility::RemovePrefix(t, pe);
                        if (b == t) continue;
                        const auto base = ours.BaseWords().Get(b);
                        if (!base || !zorbel::utf8::ContainsCharacter(base->AffixKeys(), zorbel::utf8::First(pname)))
                            continue;
                        if (!zorbel::utf8::ContainsCharacter(base->AffixKeys(), zorbel::utf8::First(sname)))
                            return "suffix-needs-no-flag-after-combine";
                        return "prefix-combine-flag-ignored";
                    }
            }
        }
        int info = 0;
        peer.spell(word, &info);
        if (info & SPELL_FORBIDDEN) return "forbidden";
        return {};
    }
    // A no where hunspell says yes.
    int info = 0;
    std::string root;
    peer.spell(word, &info, &root);
    if (info & SPELL_COMPOUND) return "compound-or-numeric";
    for (char c : root)
        if (!(c >= 'a' && c <= 'z')) return "dropped-entry";
    return {};
}

// hunspell's own lower-case a-z stems, so that words it knows and our
// expansions might lack are asked too.
std::vector<std::string> HunspellStems() {
    std::ifstream in(zorbel::bench::HunspellDicPath());
    std::vector<std::string> stems;
    std::string line;
    std::getline(in, line);  // the word count
    while (std::getline(in, line)) {
        const std::string stem = line.substr(0, line.find('/'));
        bool plain = !stem.empty();
        for (char c : stem) plain = plain && c >= 'a' && c <= 'z';
        if (plain) stems.push_back(stem);
    }
    return stems;
}

}  // namespace

int main() {
    zorbel::Log::SetMinimumLevel(zorbel::LogLevel::Warning);
    const auto sets = zorbel::bench::MakeWordSets(25000);
    WordDictionary ours(zorbel::bench::OurDictionaryPath());
    ours.Initialize();
    Hunspell peer(zorbel::bench::HunspellAffPath().c_str(), zorbel::bench::HunspellDicPath().c_str());

    std::map<std::string, std::vector<std::string>> explained;
    std::vector<std::string> unexplained;
    std::size_t asked = 0, agreed = 0;
    const std::vector<std::string> stems = HunspellStems();
    for (const auto* set : {&sets.accepted, &sets.rejected, &stems}) {
        for (const std::string& word : *set) {
            ++asked;
            const bool a = ours.Contains(word);
            const bool b = peer.spell(word);
            if (a == b) {
                ++agreed;
                continue;
            }
            const std::string why = Explain(ours, peer, word, a);
            (why.empty() ? unexplained : explained[why]).push_back(word + (a ? " (ours yes)" : " (ours no)"));
        }
    }
    std::printf("cross-check: %zu words (%zu accepted and %zu rejected by hunspell, %zu of its own stems), %zu agree\n",
                asked, sets.accepted.size(), sets.rejected.size(), stems.size(), agreed);
    for (const auto& [why, words] : explained) {
        std::printf("  %-36s %5zu  e.g.", why.c_str(), words.size());
        for (std::size_t i = 0; i < words.size() && i < 4; ++i) std::printf(" %s", words[i].c_str());
        std::printf("\n");
    }
    if (!unexplained.empty()) {
        std::printf("  UNEXPLAINED %zu:", unexplained.size());
        for (std::size_t i = 0; i < unexplained.size() && i < 40; ++i) std::printf(" %s", unexplained[i].c_str());
        std::printf("\n");
        return 1;
    }
    std::printf("  every disagreement is explained\n");
    return 0;
}
