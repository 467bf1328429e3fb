// Loading, lookup, expansion, random picks and log lines of the dictionary.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "words/DictionaryTestSupport.hpp"
#include "words/DuplicateKeyError.hpp"
#include "words/WordDictionary.hpp"

namespace zorbel {
namespace {

using testing::DictionaryFolder;
using testing::TryDictionary;
using Strings = std::vector<std::string>;

// Loads small dictionary texts and checks what lookup and expansion make of them. Initialize fills
// the word and rule tables from the path given to the constructor. Contains then takes affixes off
// until it reaches a base word, while ExpandWord puts them on. Contains also leaves the candidates
// it tried in PossibleBaseWords, which the next lookup replaces, so they have to be read straight
// after the call they belong to.
Strings Possible(const WordDictionary& d) { return d.PossibleBaseWords().ToVector(); }

TEST(WordDictionaryTest, ConstructorReadsNothing) {
    WordDictionary d("/no/such/file.dic");
    EXPECT_FALSE(d.Initialized());
    EXPECT_EQ(d.BaseWords().Count(), 0u);
    EXPECT_FALSE(d.Contains("cat"));
}

TEST(WordDictionaryTest, MissingFileIsAFileErrorNamingThePath) {
    DictionaryFolder folder;
    const auto path = folder.path() / "missing.dic";
    WordDictionary d(path);
    try {
        d.Initialize();
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find("missing.dic"), std::string::npos);
    }
    EXPECT_FALSE(d.Initialized());
}

TEST(WordDictionaryTest, FailedReloadEmptiesAndClearsInitialized) {
    DictionaryFolder folder;
    const auto path = folder.Write("[Words]\ncat\n");
    WordDictionary d(path);
    d.Initialize();
    ASSERT_TRUE(d.Initialized());
    std::filesystem::remove(path);
    // The words of the first load must not survive the failed one, or lookups would go on
    // answering from a file that is gone.
    EXPECT_THROW(d.Initialize(), FileError);
    EXPECT_FALSE(d.Initialized());
    EXPECT_EQ(d.BaseWords().Count(), 0u);
}

TEST(WordDictionaryTest, DuplicatesAreErrorsNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* key;
        int line;
        bool cutShort = false;  // the duplicate is the unended last line of a file cut there
    };
    const Case cases[] = {
        {"[Words]\ncat\ndog\n\ncat/S\nemu\n", "cat", 5},
        {"[Suffix]\nS Y 1\nS 0 s .\nS N 1\n", "S", 4},
        {"[Prefix]\r\nA Y 1\r\nA 0 re .\r\n[Prefix]\r\nA Y 1\r\n", "A", 5},
        // Cut inside "hello", after a word "h" the file holds earlier.
        {"[Words]\nh\nhat\nh", "h", 4, true},
        // The same on a line that ends is only a duplicate.
        {"[Words]\ncat\ndog\ncat\n", "cat", 4},
    };
    DictionaryFolder folder;
    for (const auto& c : cases) {
        const auto path = folder.Write(c.text);
        WordDictionary d(path);
        try {
            d.Initialize();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DuplicateKeyError& e) {
            EXPECT_EQ(e.Key(), c.key);
            EXPECT_EQ(e.Path(), path);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(std::string(e.what()),
                      path.string() + ":" + std::to_string(c.line) + ": " +
                          (c.cutShort ? "the file ends in the middle of this line (cut short?), leaving " : "") +
                          "duplicate key \"" + c.key + "\"");
        }
        EXPECT_FALSE(d.Initialized());
    }
}

TEST(WordDictionaryTest, LoadingStopsAtTheDuplicateAndKeepsWhatCameBefore) {
    DictionaryFolder folder;
    WordDictionary d(folder.Write("[Words]\nant\nbee\nant\ncat\n"));
    EXPECT_THROW(d.Initialize(), DuplicateKeyError);
    EXPECT_TRUE(d.BaseWords().Contains("bee"));
    EXPECT_FALSE(d.BaseWords().Contains("cat"));
    // Lookup does not depend on Initialized: it answers from whatever the tables hold, even after
    // a load that threw.
    EXPECT_TRUE(d.Contains("ant"));
}

TEST(WordDictionaryTest, LoadingTwiceGivesTheSameTables) {
    DictionaryFolder folder;
    WordDictionary d(folder.Write(TryDictionary() + "[Try]\nab\n[Replace]\nx y\n[Phonetic]\nA X\n"));
    d.Initialize();
    const auto words = d.BaseWords().Count();
    const auto suffix = d.SuffixRules().Get("S")->AffixEntries.Count();
    // A repeated key is an error, so the second load can succeed only if the tables were emptied
    // first. The entry, try and replace checks would show a part that was appended to instead.
    d.Initialize();
    EXPECT_TRUE(d.Initialized());
    EXPECT_EQ(d.BaseWords().Count(), words);
    EXPECT_EQ(d.SuffixRules().Count(), 1u);
    EXPECT_EQ(d.SuffixRules().Get("S")->AffixEntries.Count(), suffix);
    EXPECT_EQ(d.PrefixRules().Count(), 1u);
    EXPECT_EQ(d.PhoneticRules().Count(), 1u);
    EXPECT_EQ(d.TryCharacters(), "ab");
    EXPECT_EQ(d.ReplaceCharacters().size(), 1u);
    EXPECT_EQ(d.BaseWordsStartingWith('t').size(), 1u);
    EXPECT_TRUE(d.Contains("retries"));
}

TEST(WordDictionaryTest, LoadLogLinesOnlyWithDebug) {
    DictionaryFolder folder;
    const auto path = folder.Write(TryDictionary() + "[Phonetic]\nA X\n");
    {
        LogCapture log;
        WordDictionary d(path);
        d.Initialize();
        d.Contains("try");
        d.Contains("nope");
        d.ExpandWord(Word("try", "SU"));
        EXPECT_TRUE(log.Lines().empty());
    }
    LogCapture log;
    WordDictionary d(path);
    // Has to be set before Initialize, because the load lines are written during that call.
    d.debug = true;
    d.Initialize();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Loading Dictionary:" + path.string()));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Dictionary Loaded BaseWords:1; PrefixRules:1; SuffixRules:1; PhoneticRules:1"));
}

TEST(WordDictionaryTest, ContainsFollowsTheWorkedExample) {
    DictionaryFolder folder;
    auto d = folder.Load(TryDictionary());
    d->debug = true;
    struct Case {
        const char* word;
        bool known;
        const char* line;
    };
    // For "retries" the suffix comes off first, giving "retry", and then the prefix, giving "try";
    // the log line names only the prefix key. A null line marks a word that is refused, for which
    // the number of candidates is logged instead.
    const Case cases[] = {
        {"try", true, "Word Found in Base Words: try"},
        {"tries", true, "Word Found With Base Words: try; Suffix Key: S"},
        {"retry", true, "Word Found With Base Words: try; Prefix Key: U"},
        {"retries", true, "Word Found With Base Words: try; Prefix Key: U"},
        {"Tries", false, nullptr},
        {"trys", false, nullptr},
        {"rerety", false, nullptr},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(d->Contains(c.word), c.known) << c.word;
        if (c.line) {
            EXPECT_TRUE(log.Has(LogLevel::Info, c.line)) << c.word;
        } else {
            EXPECT_TRUE(log.Has(LogLevel::Info, "Possible Base Words: " + std::to_string(d->PossibleBaseWords().Count())))
                << c.word;
        }
    }
    d->debug = false;
    d->Contains("try");
    // A direct hit among the base words needs no candidates, and those of the last refused word
    // must be gone as well.
    EXPECT_TRUE(d->PossibleBaseWords().empty());
}

TEST(WordDictionaryTest, PossibleBaseWordsInOrder) {
    DictionaryFolder folder;
    auto combinable = folder.Load(TryDictionary(true));
    auto plain = folder.Load(TryDictionary(false), "plain.dic");
    EXPECT_FALSE(plain->Contains("retries"));
    // A suffix that cannot be combined puts its result, "retry", ahead of the word itself, and no
    // prefix is taken off it. Only "retries" goes through the prefix step, which adds "tries", so
    // "try" is never reached.
    EXPECT_EQ(Possible(*plain), (Strings{"retry", "retries", "tries"}));
    // Up to the hit: the candidates, then what the prefix step tried before it.
    EXPECT_TRUE(combinable->Contains("retries"));
    // With a combinable suffix the word comes first and "retry" after it, and both go through the
    // prefix step. "retries" gives "tries", which is no base word; "retry" then gives "try", which
    // ends the search before it is listed.
    EXPECT_EQ(Possible(*combinable), (Strings{"retries", "retry", "tries"}));
    EXPECT_FALSE(combinable->Contains("trees"));
    EXPECT_EQ(Possible(*combinable), (Strings{"trees"}));
    EXPECT_FALSE(combinable->Contains(""));
    EXPECT_EQ(Possible(*combinable), (Strings{""}));
}

TEST(WordDictionaryTest, KeysMustNameTheRule) {
    DictionaryFolder folder;
    auto d = folder.Load(TryDictionary(true, "U"));
    EXPECT_FALSE(d->Contains("tries"));
    EXPECT_TRUE(d->Contains("retry"));
    // Only the prefix rule needs naming when a combinable suffix comes off first.
    EXPECT_TRUE(d->Contains("retries"));
    auto suffixOnly = folder.Load(TryDictionary(true, "S"), "s.dic");
    EXPECT_TRUE(suffixOnly->Contains("tries"));
    EXPECT_FALSE(suffixOnly->Contains("retry"));
    // The suffix comes off, but "try" does not carry the prefix key here, so the last step is
    // refused.
    EXPECT_FALSE(suffixOnly->Contains("retries"));
}

TEST(WordDictionaryTest, NeverTwoSuffixesOrTwoPrefixes) {
    DictionaryFolder folder;
    auto d = folder.Load(
        "[Suffix]\nS Y 1\nS 0 s .\nL Y 1\nL 0 ly .\n[Prefix]\nU Y 1\nU 0 un .\nR Y 1\nR 0 re .\n"
        "[Words]\nkind/SLUR\n");
    for (const char* w : {"kinds", "kindly", "unkind", "rekind", "unkinds", "unkindly"}) EXPECT_TRUE(d->Contains(w)) << w;
    // Taking the s off "kindlys" leaves "kindly", which is no base word, and a second suffix is
    // not tried. One prefix with one suffix, as in "unkinds", is the most a form can have.
    for (const char* w : {"kindlys", "unrekind", "reunkind", "kindss"}) EXPECT_FALSE(d->Contains(w)) << w;
}

TEST(WordDictionaryTest, RuleKeyIsTheFirstCharacterOfItsName) {
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nSX Y 1\nSX 0 s .\n[Words]\ncat/S\ndog/X\n");
    EXPECT_TRUE(d->Contains("cats"));
    EXPECT_FALSE(d->Contains("dogs"));
    // ExpandWord looks rules up by the one-character key, which finds no "SX".
    EXPECT_EQ(d->ExpandWord(*d->BaseWords().Get("cat")), (Strings{"cat"}));
}

TEST(WordDictionaryTest, ExpandWordOrder) {
    DictionaryFolder folder;
    auto d = folder.Load(TryDictionary());
    d->debug = true;
    LogCapture log;
    // Prefixed forms come first, made from the word and from its combinable suffix form, and then
    // those two themselves. The word is built by hand, since expansion uses only its text and
    // keys.
    EXPECT_EQ(d->ExpandWord(Word("try", "SU")), (Strings{"retry", "retries", "try", "tries"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Word Expanded: try; Child Words: 4"));
    auto plain = folder.Load(TryDictionary(false), "plain.dic");
    // The suffix form goes to the front here and gets no prefix, so "retries" is missing.
    EXPECT_EQ(plain->ExpandWord(Word("try", "SU")), (Strings{"tries", "retry", "try"}));
    // Unknown keys and forms a rule does not change add nothing.
    EXPECT_EQ(d->ExpandWord(Word("day", "SUQ")), (Strings{"reday", "day"}));
    EXPECT_EQ(d->ExpandWord(Word("try")), (Strings{"try"}));
}

TEST(WordDictionaryTest, ExpandWordUsesAKeyNamingBothKindsAsASuffixKey) {
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nA N 1\nA 0 s .\n[Prefix]\nA Y 1\nA 0 re .\n[Words]\ncat/A\n");
    // A suffix rule and a prefix rule may share a key without being duplicates. Expansion then
    // takes only the suffix rule, so "recat" does not appear.
    EXPECT_EQ(d->ExpandWord(*d->BaseWords().Get("cat")), (Strings{"cats", "cat"}));
}

TEST(WordDictionaryTest, ExpandedFormsAreAllKnown) {
    DictionaryFolder folder;
    // Lookup has to undo exactly what expansion does, whether or not the result is an English
    // word: D turns "try" into "tryed", and that form must be found too. The two S entries split
    // the words by their endings, with "tries" from the first and "locks" from the second.
    auto d = folder.Load(
        "[Suffix]\nS Y 2\nS y ies [^aeiou]y\nS 0 s [^y]\nD N 1\nD 0 ed .\n[Prefix]\nU Y 1\nU 0 un .\n"
        "[Words]\ntry/SDU\nlock/SDU\n");
    for (const char* base : {"try", "lock"})
        for (const std::string& form : d->ExpandWord(*d->BaseWords().Get(base))) EXPECT_TRUE(d->Contains(form)) << form;
}

TEST(WordDictionaryTest, RandomWordStartingWith) {
    DictionaryFolder folder;
    auto d = folder.Load(TryDictionary() + "tab\ntin/S\nTom\n");
    EXPECT_FALSE(d->GetRandomWordStartingWith('x', false));
    EXPECT_FALSE(d->GetRandomWordStartingWith('R', false));
    // The fixed seed makes the picks repeatable. Three words start with a small t, so 3000 picks
    // give about 1000 each, and the margin of 150 is more than five standard deviations.
    Random::InitState(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[*d->GetRandomWordStartingWith('t', false)];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [word, count] : seen) EXPECT_NEAR(count, 1000, 150) << word;
    std::map<std::string, int> forms;
    for (int i = 0; i < 3000; ++i) ++forms[*d->GetRandomWordStartingWith('t', true)];
    // The letter selects the base word, not the form returned, so asking for t can give "retry". A
    // form that was never picked reads as 0 from the map and fails the check.
    for (const char* f : {"try", "tries", "retry", "retries", "tab", "tin"}) EXPECT_GT(forms[f], 0) << f;
    EXPECT_EQ(*d->GetRandomWordStartingWith('T', true), "Tom");
}

TEST(WordDictionaryTest, PhoneticCodeRunsTheFileRules) {
    DictionaryFolder folder;
    auto none = folder.Load("[Words]\ncat\n");
    EXPECT_EQ(none->PhoneticCode("banana"), "");
    auto d = folder.Load("[Phonetic]\nA X\n", "p.dic");
    // The single rule turns each A into X, and letters without a rule add nothing, so the three
    // a's of "banana" give XXX. Small letters have to match the rule's capital for this to work.
    EXPECT_EQ(d->PhoneticCode("banana"), "XXX");
    EXPECT_EQ(d->PhoneticCode("BANANA"), "XXX");
    EXPECT_EQ(d->PhoneticCode(""), "");
}

}  // namespace
}  // namespace zorbel
