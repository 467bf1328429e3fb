// The dictionary file format: sections, rule and entry lines, word lines and
// what is ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/DictionaryTestSupport.hpp"
#include "words/WordDictionary.hpp"

namespace zorbel {
namespace {

using testing::DictionaryFolder;

// One word line and the three parts expected from it. An empty keys or code string stands both for
// a part left out and for one left empty.
struct WordCase {
    const char* line;
    const char* text;
    const char* keys;
    const char* code;
};

// The first slash ends the word and the second ends the affix keys. Text after a third slash is
// dropped, so "cat/SM/KT/X" gives "cat", "SM" and "KT". White space is cut only at the ends of the
// line, which is why "ice cream" stays one word.
TEST(DictionaryParserTest, WordLinesSplitAtSlashes) {
    const WordCase cases[] = {
        {"cat/SM", "cat", "SM", ""},
        {"cat/SM/KT", "cat", "SM", "KT"},
        {"cat/SM/KT/X", "cat", "SM", "KT"},
        {"cat/", "cat", "", ""},
        {"cat", "cat", "", ""},
        {"cat//KT", "cat", "", "KT"},
        {"ice cream/S", "ice cream", "S", ""},
        {"  cat/SM \t", "cat", "SM", ""},
    };
    DictionaryFolder folder;
    for (const auto& c : cases) {
        auto d = folder.Load(std::string("[Words]\n") + c.line + "\n");
        ASSERT_EQ(d->BaseWords().Count(), 1u) << c.line;
        const auto word = d->BaseWords().Get(c.text);
        ASSERT_TRUE(word) << c.line;
        EXPECT_EQ(word->Text(), c.text) << c.line;
        EXPECT_EQ(word->AffixKeys(), c.keys) << c.line;
        EXPECT_EQ(word->PhoneticCode(), c.code) << c.line;
    }
}

TEST(DictionaryParserTest, WordsAreGroupedByTheirExactFirstCharacter) {
    DictionaryFolder folder;
    auto d = folder.Load("[Words]\ncat/SM\nCat\ncow\n\xC3\xA9t\xC3\xA9\n");
    // A group lists the bare words in file order, without their keys.
    EXPECT_EQ(d->BaseWordsStartingWith('c'), (std::vector<std::string_view>{"cat", "cow"}));
    EXPECT_EQ(d->BaseWordsStartingWith('C'), (std::vector<std::string_view>{"Cat"}));
    // The group key is a whole character: the two bytes C3 A9 form the single key U+00E9.
    EXPECT_EQ(d->BaseWordsStartingWith(U'\u00E9'), (std::vector<std::string_view>{"\xC3\xA9t\xC3\xA9"}));
    EXPECT_TRUE(d->BaseWords().Contains("Cat"));
    EXPECT_FALSE(d->BaseWords().Contains("CAT"));
}

// A line of three tokens opens a rule. Only a capital "Y" sets the combine flag, so "y" counts as
// no, just like "N". The number at the end is not enforced: S announces 4 entries here and none
// follow.
TEST(DictionaryParserTest, RuleLinesOpenRulesAndSetTheCombineFlag) {
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nS Y 4\nT N 4\nU y 4\n[Prefix]\nS Y 1\n");
    ASSERT_EQ(d->SuffixRules().Count(), 3u);
    EXPECT_TRUE(d->SuffixRules().Get("S")->AllowCombine);
    EXPECT_FALSE(d->SuffixRules().Get("T")->AllowCombine);
    EXPECT_FALSE(d->SuffixRules().Get("U")->AllowCombine);
    EXPECT_EQ(d->SuffixRules().Get("S")->Name, "S");
    // The same name in the other section is a different table.
    EXPECT_EQ(d->PrefixRules().Count(), 1u);
}

// An entry line has four tokens: rule name, strip, add and condition. "0" means nothing to strip,
// but as added text it is taken literally, so the last entry adds the character "0".
TEST(DictionaryParserTest, EntryLinesTakeStripAddAndCondition) {
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nS Y 3\nS y ies [^aeiou]y\nS 0 s .\nS 0 0 .\n");
    const auto& entries = d->SuffixRules().Get("S")->AffixEntries;
    ASSERT_EQ(entries.Count(), 3u);
    EXPECT_EQ(entries[0].StripCharacters, "y");
    EXPECT_EQ(entries[0].AddCharacters, "ies");
    EXPECT_EQ(entries[0].ConditionCount, 2);
    EXPECT_EQ(entries[1].StripCharacters, "");
    EXPECT_EQ(entries[1].AddCharacters, "s");
    // The condition "." alone accepts any word and encodes to no positions, whereas "[^aeiou]y"
    // above encodes to two.
    EXPECT_EQ(entries[1].ConditionCount, 0);
    EXPECT_EQ(entries[2].StripCharacters, "");
    EXPECT_EQ(entries[2].AddCharacters, "0");
}

// The number of tokens decides what a line is: three open a rule, four add an entry, and one, two
// or five are ignored. "T 0 s ." has four but names a rule other than the open S, so only "S 0 s
// ." is kept.
TEST(DictionaryParserTest, DropsEntriesOfAnotherRuleAndLinesOfOtherSizes) {
    DictionaryFolder folder;
    auto d = folder.Load(
        "[Suffix]\nS Y 1\nT 0 s .\nS 0\nS 0 s . extra\nS 0 s .\nS\n[Prefix]\nQ\nQ Y 1 2 3\n");
    EXPECT_EQ(d->SuffixRules().Get("S")->AffixEntries.Count(), 1u);
    EXPECT_EQ(d->SuffixRules().Count(), 1u);
    EXPECT_EQ(d->PrefixRules().Count(), 0u);
}

// A section header does not close the open rule. "S 0 s ." below [Prefix] still reaches the suffix
// rule S, and "P 0 re ." below the second [Suffix] reaches the prefix rule P.
TEST(DictionaryParserTest, EntryLinesGoToTheRuleOpenedLastInEitherSection) {
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nS Y 1\n[Prefix]\nS 0 s .\nP Y 1\n[Suffix]\nP 0 re .\n");
    EXPECT_EQ(d->SuffixRules().Get("S")->AffixEntries.Count(), 1u);
    EXPECT_EQ(d->PrefixRules().Get("P")->AffixEntries.Count(), 1u);
    EXPECT_EQ(d->PrefixRules().Get("P")->AffixEntries[0].AddCharacters, "re");
}

TEST(DictionaryParserTest, EntryLineBeforeAnyRuleIsDropped) {
    DictionaryFolder folder;
    // The entry is not held back until its rule appears: S opens one line later and stays empty.
    auto d = folder.Load("[Suffix]\nS 0 s .\nS Y 1\n");
    EXPECT_EQ(d->SuffixRules().Get("S")->AffixEntries.Count(), 0u);
}

TEST(DictionaryParserTest, TokensSplitAtAnyWhiteSpace) {
    DictionaryFolder folder;
    // Tab, no-break space (C2 A0) and ideographic space (E3 80 80) all separate tokens. The two
    // spaces before "1" count as one gap; an empty token between them would make four tokens, and
    // the line would no longer open a rule.
    auto d = folder.Load("[Suffix]\nS\tY  1\nS\xC2\xA0y ies\xE3\x80\x80[^aeiou]y\n");
    ASSERT_NE(d->SuffixRules().Get("S"), nullptr);
    ASSERT_EQ(d->SuffixRules().Get("S")->AffixEntries.Count(), 1u);
    EXPECT_EQ(d->SuffixRules().Get("S")->AffixEntries[0].AddCharacters, "ies");
}

TEST(DictionaryParserTest, TryReplaceAndCopyrightSections) {
    DictionaryFolder folder;
    auto d = folder.Load("[Try]\nabc\ndef\n[Replace]\na b\nc d\n[Copyright]\nline one\nline two\n");
    EXPECT_EQ(d->TryCharacters(), "abcdef");
    EXPECT_EQ(d->ReplaceCharacters(), (std::vector<std::string>{"a b", "c d"}));
    EXPECT_EQ(d->Copyright(), "line one\r\nline two\r\n");
    d->Initialize();  // loading the same file again gives the same notice, not two of it
    EXPECT_EQ(d->Copyright(), "line one\r\nline two\r\n");
}

TEST(DictionaryParserTest, HeadersMatchExactlyAfterTrimming) {
    DictionaryFolder folder;
    auto d = folder.Load("cat\n[Try]\nx\n  [Words]  \ndog\n[words]\n[Try]\ny\n[Words]\nemu\n");
    // "cat" came before any header; "[words]" is a word of the current section.
    EXPECT_FALSE(d->BaseWords().Contains("cat"));
    EXPECT_TRUE(d->BaseWords().Contains("dog"));
    EXPECT_TRUE(d->BaseWords().Contains("[words]"));
    EXPECT_TRUE(d->BaseWords().Contains("emu"));
    // A section may appear more than once; the second [Try] adds "y" to the "x" already read
    // instead of starting over.
    EXPECT_EQ(d->TryCharacters(), "xy");
}

TEST(DictionaryParserTest, LineEndingsAndByteOrderMark) {
    DictionaryFolder folder;
    // The byte order mark has to go before the first header is compared, or [Words] would not
    // match and the words would fall outside any section. A lone "\r" ends a line as well, blank
    // lines add no word, and "dog" counts without a line ending.
    auto d = folder.Load("\xEF\xBB\xBF[Words]\r\nant\rbee\r\ncat\n\n\r\ndog");
    for (const char* w : {"ant", "bee", "cat", "dog"}) EXPECT_TRUE(d->BaseWords().Contains(w)) << w;
    EXPECT_EQ(d->BaseWords().Count(), 4u);
}

TEST(DictionaryParserTest, UnicodeWhiteSpaceIsTrimmed) {
    DictionaryFolder folder;
    // The literals are split before "cat" and "dog" because a hex escape swallows every hex digit
    // that follows: in "\xA0cat" the "c" and "a" would become part of the number.
    auto d = folder.Load("\xC2\xA0[Words]\xE2\x80\x83\n\xC2\xA0" "cat/S\xE3\x80\x80\n\xE2\x80\x8B" "dog\n");
    EXPECT_TRUE(d->BaseWords().Contains("cat"));
    ASSERT_TRUE(d->BaseWords().Get("cat"));
    EXPECT_EQ(d->BaseWords().Get("cat")->AffixKeys(), "S");
    // A zero-width space is no white space: it stays part of the word.
    EXPECT_TRUE(d->BaseWords().Contains("\xE2\x80\x8B" "dog"));
}

TEST(DictionaryParserTest, VeryLongLinesKeepEveryByte) {
    const std::string word(70000, 'a');
    // 70,000 characters are more than a 16-bit length can hold. The only key with a rule, "S",
    // comes last, so the form ending in "s" is found below only if the whole key string survived.
    const std::string keys = std::string(70000, 'Q') + "S";
    DictionaryFolder folder;
    auto d = folder.Load("[Suffix]\nS Y 1\nS 0 s .\n[Words]\n" + word + "/" + keys + "/" + word + "\nb/S\n");
    const auto w = d->BaseWords().Get(word);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->AffixKeys(), keys);
    EXPECT_EQ(w->PhoneticCode(), word);
    EXPECT_TRUE(d->Contains(word + "s"));
    // The short line after the long one must still be read correctly, with its own text and keys.
    EXPECT_TRUE(d->Contains("bs"));
    EXPECT_EQ(d->BaseWordsStartingWith('a').size(), 1u);
}

// With no text before the slash there is no word to store, so the line is dropped together with
// its keys and the empty string never becomes a word.
TEST(DictionaryParserTest, WordLineThatStartsWithASlashIsSkipped) {
    DictionaryFolder folder;
    auto d = folder.Load("[Words]\n/SM\n/X\ncat\n");
    EXPECT_EQ(d->BaseWords().Count(), 1u);
    EXPECT_FALSE(d->Contains(""));
}

TEST(DictionaryParserTest, PhoneticLinesNeedTwoTokens) {
    DictionaryFolder folder;
    // The first token is the rule text and the second its replacement; "extra" is ignored. "LONE"
    // has no replacement and makes no rule, so "C K" ends up at index 1.
    auto d = folder.Load("[Phonetic]\nAB(CD)-^3 X extra\nLONE\nC K\n");
    ASSERT_EQ(d->PhoneticRules().Count(), 2u);
    const PhoneticRule& r = d->PhoneticRules()[0];
    EXPECT_EQ(r.ConditionCount, 3);
    EXPECT_EQ(r.ConsumeCount, 1);
    EXPECT_TRUE(r.BeginningOnly);
    EXPECT_EQ(r.Priority, 3);
    EXPECT_EQ(r.ReplaceString, "X");
    EXPECT_EQ(d->PhoneticRules()[1].ReplaceString, "K");
}

}  // namespace
}  // namespace zorbel
