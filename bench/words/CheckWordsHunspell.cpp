// Cross-check: on the benchmark's word sets, our Contains over the generated
// English dictionary must give hunspell's answer, except where the two
// formats differ in what they can say. Each such difference is a named case
// below with the reason; a disagreement that no case explains fails the run.
//
// The cases:
//  - prefix-on-noncombinable-suffix: hunspell lets a prefix join a suffix when
//    both rules are cross-product ("Y"); our file marks only suffix rules as
//    combinable and takes the prefix off only after a combinable suffix, so the
//    two agree there. They do not agree where hunspell's base word carries
//    the prefix flag but our suffix candidate is the one that names it; none is
//    expected on en_US, and the case is kept for other dictionaries.
//  - suffix-needs-no-flag-after-combine: after a combinable suffix our lookup
//    checks only the prefix rule's key against the base word (the suffix rule
//    need not be named), so "un" + base + a suffix the base word does not take
//    is accepted here and rejected by hunspell.
//  - forbidden-or-nosuggest: hunspell's en_US marks some entries with flags
//    (forbidden words, NOSUGGEST "!") that our format has no way to say; we
//    know them as plain words.
//  - compound-or-numeric: hunspell's COMPOUNDRULE ordinals (1st, 21st, ...) and
//    other compound forms have no counterpart in our format.
//  - dropped-entry: the generator keeps only lower-case a-z words; a word
//    hunspell derives from an entry the generator dropped (capitalised, with
//    an apostrophe or a digit) cannot be known here.
#include <hunspell.hxx>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "WordSets.hpp"
#include "platform/log/Log.hpp"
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
                        return "prefix-on-noncombinable-suffix";
                    }
            }
        }
        int info = 0;
        peer.spell(word, &info);
        if (info & SPELL_FORBIDDEN) return "forbidden-or-nosuggest";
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
    for (const auto* set : {&sets.accepted, &sets.rejected}) {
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
    std::printf("cross-check: %zu words (%zu accepted, %zu rejected by hunspell), %zu agree\n", asked,
                sets.accepted.size(), sets.rejected.size(), agreed);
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
