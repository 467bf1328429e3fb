// The indexed lookup against a plain walk over every rule and entry: same
// answers, same candidates in the same order, on random rule sets (with
// multi-byte characters and hostile shapes) and on the shipped dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "words/AffixUtility.hpp"
#include "words/DictionaryTestSupport.hpp"
#include "words/Utf8.hpp"
#include "words/WordDictionary.hpp"

namespace zorbel {
namespace {

using Strings = std::vector<std::string>;

// Outcome of one plain lookup: whether the word was accepted, and the stripped forms gathered up
// to then, in the order the real lookup must list them.
struct Walk {
    bool found = false;
    Strings possible;
};

// True when base is a stored word whose affix keys include the rule's. The first UTF-8 character
// of the rule name serves as its key, and a base that is not stored is simply a no.
bool Names(const WordDictionary& d, const std::string& base, const std::string& ruleName) {
    const auto word = d.BaseWords().Get(base);
    if (!word) return false;
    const std::string_view key = utf8::First(ruleName);
    const std::string& keys = word->AffixKeys();
    // utf8::Next moves pos, not the loop header, so a key of two bytes is compared whole and never
    // matched on one of its bytes.
    for (std::size_t pos = 0; pos < keys.size();) {
        const std::size_t start = pos;
        utf8::Next(keys, pos);
        if (std::string_view(keys).substr(start, pos - start) == key) return true;
    }
    return false;
}

// The lookup exactly as the rules read, one removal per entry and candidate.
Walk PlainContains(const WordDictionary& d, const std::string& word) {
    Walk w;
    if (d.BaseWords().Contains(word)) return {true, {}};
    // The word itself comes first, so the prefix rules are also tried on it with no suffix
    // removed.
    Strings candidates{word};
    for (const auto& [name, rule] : d.SuffixRules()) {
        for (const AffixEntry& e : rule.AffixEntries) {
            std::string t = AffixUtility::RemoveSuffix(word, e);
            // An unchanged word means the entry took nothing off, so it gives no candidate.
            if (t == word) continue;
            // A hit here returns before the candidates are added below, so the list then holds
            // only forms from rules that do not combine.
            if (Names(d, t, name)) return {true, w.possible};
            (rule.AllowCombine ? candidates : w.possible).push_back(t);
        }
    }
    // Combining forms go after the others, whatever order they were found in: possible {b} with
    // candidates {word, a} becomes b, word, a.
    w.possible.insert(w.possible.end(), candidates.begin(), candidates.end());
    for (const auto& [name, rule] : d.PrefixRules()) {
        for (const AffixEntry& e : rule.AffixEntries) {
            // Candidates are the inner loop; swapping the two loops would give the same forms in
            // another order and break the comparison. Results are not fed back into candidates, so
            // at most one prefix is removed.
            for (const std::string& s : candidates) {
                std::string t = AffixUtility::RemovePrefix(s, e);
                if (t == s) continue;
                if (Names(d, t, name)) return {true, w.possible};
                w.possible.push_back(t);
            }
        }
    }
    return w;
}

// Compares both lookups word by word and adds the hits to the caller's count. The possible bases
// are read straight after Contains, before another lookup can replace them.
void ExpectSameAsPlainWalk(WordDictionary& d, const Strings& words, int& hits) {
    for (const std::string& word : words) {
        const Walk expected = PlainContains(d, word);
        ASSERT_EQ(d.Contains(word), expected.found) << word;
        ASSERT_EQ(d.PossibleBaseWords().ToVector(), expected.possible) << word;
        hits += expected.found;
    }
}

// Makes a dictionary text, then words to look up in it, from one seeded generator, so that a
// failing seed can be run again. Text must be called before Probes, as it fills the bases that the
// probes are built from.
class RandomDictionary {
public:
    explicit RandomDictionary(unsigned seed) : rng_(seed) {}

    std::string Text() {
        std::string text;
        const int prefixRules = Int(0, 4);
        const int suffixRules = Int(1, 8);
        for (int section = 0; section < 2; ++section) {
            text += section == 0 ? "[Prefix]\n" : "[Suffix]\n";
            const int rules = section == 0 ? prefixRules : suffixRules;
            for (int r = 0; r < rules; ++r) {
                // Prefix rules use keys 0 to 3 and suffix rules 8 to 15, so the two kinds never
                // share a name.
                const std::string name = Key(section * 8 + r);
                text += name + (Int(0, 1) ? " Y " : " N ") + "1\n";
                for (int e = Int(0, 6); e > 0; --e)
                    text += name + " " + Piece(0, 2, "0") + " " + Piece(1, 3, "") + " " + Condition() + "\n";
            }
        }
        text += "[Words]\n";
        for (int i = 0; i < 60; ++i) {
            std::string word = Piece(1, 5, "");
            if (!bases_.empty() && Int(0, 3) == 0) continue;
            std::string keys;
            // Drawn from all 16 keys, repeats included, so a word may name a rule the text does
            // not define; keys 4 to 7 never have one.
            for (int k = Int(0, 4); k > 0; --k) keys += Key(Int(0, 15));
            // A repeated word is dropped only after its keys are drawn; checking earlier would
            // shift the generator and change what each seed produces.
            if (std::find(bases_.begin(), bases_.end(), word) != bases_.end()) continue;
            bases_.push_back(word);
            text += word + "/" + keys + "\n";
        }
        return text;
    }

    // Forms built from the bases with random affixes, so that many of them hit.
    Strings Probes(WordDictionary& d) {
        Strings probes;
        for (const std::string& base : bases_) {
            // Get is dereferenced unchecked, so d must have been loaded from this object's own
            // text. Extra letters in front of or behind a valid form give near misses, and now and
            // then another hit.
            for (const std::string& form : d.ExpandWord(*d.BaseWords().Get(base))) {
                probes.push_back(form);
                probes.push_back(Piece(1, 2, "") + form);
                probes.push_back(form + Piece(1, 2, ""));
            }
            probes.push_back(Piece(0, 2, "") + base + Piece(0, 3, ""));
        }
        for (int i = 0; i < 50; ++i) probes.push_back(Piece(0, 8, ""));
        return probes;
    }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    static std::string Key(int i) {
        static const char* kKeys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "\xC3\x9F", "Z"};
        return kKeys[i % 16];
    }
    // A short run over a tiny alphabet, so that affixes and words overlap a lot.
    std::string Piece(int minLength, int maxLength, const char* ifEmpty) {
        static const char* kLetters[] = {"a", "b", "e", "y", "s", "\xC3\xA9", "\xE2\x82\xAC", "\xC3"};
        std::string s;
        // Nine letters in ten come from the first five, all ASCII. The tenth may be any of the
        // eight, including multi-byte characters and a lone \xC3, which is not valid UTF-8 by
        // itself.
        for (int n = Int(minLength, maxLength); n > 0; --n) s += kLetters[Int(0, Int(0, 9) == 0 ? 7 : 4)];
        // Only a run with minLength 0 can come out empty; an affix entry then gets "0" in its
        // first field instead of a blank.
        return s.empty() ? ifEmpty : s;
    }
    std::string Condition() {
        switch (Int(0, 4)) {
            case 0: return ".";
            case 1: return Piece(1, 2, "a");
            case 2: return "[^" + Piece(1, 2, "a") + "]" + Piece(0, 1, "");
            case 3: return "[" + Piece(1, 3, "a") + "]";
            default: return ".[" + Piece(1, 2, "a") + "]";
        }
    }

    std::mt19937 rng_;
    Strings bases_;
};

TEST(AffixLookupTest, IndexedLookupMatchesPlainWalkOnRandomRules) {
    testing::DictionaryFolder folder;
    int hits = 0;
    std::size_t probes = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomDictionary random(seed);
        WordDictionary d(folder.Write(random.Text()));
        d.Initialize();
        const Strings words = random.Probes(d);
        probes += words.size();
        ExpectSameAsPlainWalk(d, words, hits);
        // A failed ASSERT in the helper leaves only the helper, so the loop has to stop itself at
        // the first bad seed.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The sets must exercise both outcomes for the comparison to mean anything.
    EXPECT_GT(hits, 2000);
    // Each probe adds at most one hit, so this unsigned difference cannot wrap below zero.
    EXPECT_GT(probes - hits, 2000u);
}

// A generated dictionary, once it is in the tree.
std::filesystem::path ShippedDictionary(const std::string& language) {
    // Three parent steps lead from this source file through words and tests to the root, so moving
    // the file to another depth breaks the path.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" / "dictionary" /
           (language + ".dic");
}

void ExpectSameAsPlainWalkOnTheShipped(const std::string& language) {
    const auto path = ShippedDictionary(language);
    // The skip returns from this helper only; the tests do nothing after calling it, so they end
    // here as well.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not generated yet";
    WordDictionary d(path);
    d.Initialize();
    std::mt19937 rng(11);
    Strings words;
    const std::size_t count = d.BaseWords().Count();
    for (int i = 0; i < 4000; ++i) {
        const Word base = d.BaseWords().WordAt(std::uniform_int_distribution<std::size_t>(0, count - 1)(rng));
        for (const std::string& form : d.ExpandWord(base)) {
            words.push_back(form);
            std::string changed = form;
            // Overwrites one byte, not one character, so a multi-byte form may become broken
            // UTF-8. The letter drawn can also be the one already there, which leaves the form
            // unchanged.
            changed[std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(rng)] =
                static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(rng));
            words.push_back(changed);
        }
    }
    int hits = 0;
    ExpectSameAsPlainWalk(d, words, hits);
    // The 4000 bases alone would give about 4000 hits, so a higher count shows that affixed or
    // changed forms were accepted too.
    EXPECT_GT(hits, 4000);
}

TEST(AffixLookupTest, IndexedLookupMatchesPlainWalkOnTheShippedDictionary) { ExpectSameAsPlainWalkOnTheShipped("en-US"); }

// The British dictionary has three times the suffix rules and more prefixes.
TEST(AffixLookupTest, IndexedLookupMatchesPlainWalkOnTheShippedBritishDictionary) {
    ExpectSameAsPlainWalkOnTheShipped("en-GB");
}

}  // namespace
}  // namespace zorbel
