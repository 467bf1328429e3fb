// Suggestions: which candidates the dictionary offers for a word it does not
// know, and in which order, on small files that show each case, then on the
// shipped English dictionary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/Resources.hpp"
#include "words/DictionaryTestSupport.hpp"
#include "words/WordDictionary.hpp"
#include "words/WordList.hpp"
#include "words/WordListTestSupport.hpp"

namespace zorbel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::DictionaryFolder;
using Strings = std::vector<std::string>;

// Codes are the consonants, c and k both K, ph F: the vowels find no rule and drop out.
constexpr const char* kSounds =
    "[Phonetic]\nPH F\nB B\nC K\nK K\nD D\nF F\nJ J\nL L\nM M\nN N\nR R\nS S\nT T\nX KS\n";

std::string Dictionary(const std::string& words, const std::string& extra = "") {
    return "[Try]\nabcdefghijklmnopqrstuvwxyzé\n[Replace]\nf ph\n^x ex\n" + std::string(kSounds) + extra +
           "[Suffix]\nS Y 1\nS y ies [^aeiou]y\n[Words]\n" + words;
}

TEST(WordSuggesterTest, FindsEachKindOfNearWordThatTheDictionaryAccepts) {
    DictionaryFolder folder;
    auto d = folder.Load(Dictionary("cat\nthe\ntry/S\nphone\ncafé\nexam\nxenon\nkite\n"));
    struct Case {
        const char* typed;
        const char* expected;
        const char* how;
    };
    const Case cases[] = {
        {"ct", "cat", "a letter inserted"},
        {"catt", "cat", "a letter deleted"},
        {"cet", "cat", "a letter replaced"},
        {"hte", "the", "two neighbours swapped"},
        {"tryes", "tries", "one edit to a derived form, accepted through its suffix"},
        {"cafe", "café", "a try character of two bytes"},
        {"fone", "phone", "a replacement pair"},
        {"xam", "exam", "a replacement pair tied to the word's start"},
        {"kyte", "kite", "one edit"},
        {"cyte", "kite", "the same phonetic code, two edits away"},
    };
    for (const Case& c : cases) EXPECT_THAT(d->Suggest(c.typed, 10), Contains(c.expected)) << c.typed << ": " << c.how;
    // "^x ex" applies at the start only: "taxi" has an x inside, and "taexi" is no word anyway.
    EXPECT_THAT(d->Suggest("xenxn", 10), Not(Contains("exenxn")));
    EXPECT_THAT(d->Suggest("cat", 10), Not(Contains("cat"))) << "the word itself is never a suggestion";
    EXPECT_THAT(d->Suggest("qqqqqq", 10), IsEmpty());
    EXPECT_THAT(d->Suggest("", 10), IsEmpty());
    EXPECT_THAT(d->Suggest("ct", 0), IsEmpty());
}

// Fewest edits first; at the same edits, the typed word's phonetic code; then the
// common-word list; then the alphabet.
TEST(WordSuggesterTest, RanksByEditsThenSoundThenCommonWordsThenAlphabet) {
    DictionaryFolder folder;
    auto d = folder.Load(Dictionary("set\ncat\njet\ncut\nkit\nbet\n"));
    const auto listPath = folder.Write("cat\ncut\nbet\n", "common.txt");
    WordList common(listPath);
    common.Initialize();
    d->SetCommonWordList(&common);
    // cet sounds KT: cut and cat do, jet, set and bet do not; kit does but is two edits away.
    EXPECT_THAT(d->Suggest("cet", 10), ElementsAre("cat", "cut", "bet", "jet", "set", "kit"));
    EXPECT_THAT(d->Suggest("cet", 2), ElementsAre("cat", "cut"));
    d->SetCommonWordList(nullptr);
    EXPECT_THAT(d->Suggest("cet", 10), ElementsAre("cat", "cut", "bet", "jet", "set", "kit"));
    WordList onlyCut(folder.Write("cut\n", "cut.txt"));
    onlyCut.Initialize();
    d->SetCommonWordList(&onlyCut);
    EXPECT_THAT(d->Suggest("cet", 3), ElementsAre("cut", "cat", "bet"));
}

TEST(WordSuggesterTest, LeavesTheLastLookupsCandidatesAlone) {
    DictionaryFolder folder;
    auto d = folder.Load(testing::TryDictionary());
    EXPECT_FALSE(d->Contains("retrys"));
    const Strings before = d->PossibleBaseWords().ToVector();
    ASSERT_FALSE(before.empty());
    // No try characters in this file: deleting and swapping are the edits left.
    EXPECT_THAT(d->Suggest("trys", 5), ElementsAre("try"));
    EXPECT_EQ(d->PossibleBaseWords().ToVector(), before);
}

// The sound index is built by the first call; a reload must not answer from the old words.
TEST(WordSuggesterTest, ALoadAgainSuggestsFromTheNewWords) {
    DictionaryFolder folder;
    const auto path = folder.Write(Dictionary("kite\n"));
    WordDictionary d(path);
    d.Initialize();
    EXPECT_THAT(d.Suggest("cyte", 5), ElementsAre("kite"));
    folder.Write(Dictionary("bit\ndog\nkit\nzed\nzoo\n"));
    d.Initialize();
    EXPECT_THAT(d.Suggest("cyte", 5), ElementsAre("kit"));
    EXPECT_THAT(d.Suggest("kyte", 5), ElementsAre("kit"));
}

// Without phonetic rules every code is empty, and an empty code matches nothing.
TEST(WordSuggesterTest, WithoutPhoneticRulesOnlyEditsCount) {
    DictionaryFolder folder;
    auto d = folder.Load("[Try]\nabct\n[Words]\ncat\nact\nbat\n");
    EXPECT_THAT(d->Suggest("cst", 5), ElementsAre("cat"));
    EXPECT_THAT(d->Suggest("xyz", 5), IsEmpty());
}

std::filesystem::path ShippedDictionary() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" / "dictionary" /
           "en-US.dic";
}

TEST(WordSuggesterTest, TheShippedDictionaryMendsCommonSlips) {
    WordDictionary d(ShippedDictionary());
    d.Initialize();
    zorbel::testing::TempFolder folder;
    WordList common(folder.Write("list.txt", *Resources::Find("oxford5000")));
    common.Initialize();
    d.SetCommonWordList(&common);
    struct Case {
        const char* typed;
        const char* meant;
    };
    const Case cases[] = {{"recieve", "receive"}, {"thier", "their"}, {"wierd", "weird"},  {"fone", "phone"},
                          {"hapen", "happen"},     {"beleif", "belief"}, {"becuase", "because"}, {"freind", "friend"}};
    for (const Case& c : cases) {
        const Strings best = d.Suggest(c.typed, 3);
        EXPECT_THAT(best, Contains(c.meant)) << c.typed << " gave " << ::testing::PrintToString(best);
    }
}

}  // namespace
}  // namespace zorbel
