// Adding and removing affixes, and encoding conditions.
#include <gtest/gtest.h>

#include <string>

#include "words/AffixUtility.hpp"

namespace zorbel {
namespace {

AffixEntry Entry(std::string strip, std::string add, std::string_view condition) {
    AffixEntry e;
    e.StripCharacters = std::move(strip);
    e.AddCharacters = std::move(add);
    AffixUtility::EncodeConditions(condition, e);
    return e;
}

AffixRule Rule(std::initializer_list<AffixEntry> entries) {
    AffixRule r;
    r.Name = "S";
    for (const auto& e : entries) r.AffixEntries.Add(e);
    return r;
}

// Which characters meet each position, as a string per position over a-z and a few others.
std::vector<std::string> Positions(const AffixEntry& e) {
    std::vector<std::string> out;
    for (int p = 0; p < e.ConditionCount; ++p) {
        std::string chars;
        for (char c : std::string("abcdeiouy]^[.")) if (e.Condition.Allows(static_cast<unsigned char>(c), p)) chars += c;
        out.push_back(chars);
    }
    return out;
}

TEST(AffixUtilityTest, EncodeConditions) {
    using P = std::vector<std::string>;
    struct Case {
        const char* text;
        P positions;
    };
    const std::string all = "abcdeiouy]^[.";
    const Case cases[] = {
        {".", {}},
        {"..", {all, all}},
        {"[^aeiou]y", {"bcdy]^[.", "y"}},
        {"[abc", {}},
        {"a]", {"a", "]"}},
        {"^a", {"^", "a"}},
        {"[]", {""}},
        {"[^]", {all}},
        {"[a.]b", {"a.", "b"}},
        {"[[a]", {"a"}},
        {"e", {"e"}},
        {"[^ey]", {"abcdiou]^[."}},
    };
    for (const auto& c : cases) {
        const AffixEntry e = Entry("", "s", c.text);
        EXPECT_EQ(e.ConditionCount, static_cast<int>(c.positions.size())) << c.text;
        EXPECT_EQ(Positions(e), c.positions) << c.text;
    }
}

TEST(AffixUtilityTest, ConditionMasksWrapAfterThirtyTwoPositions) {
    const AffixEntry e = Entry("", "s", std::string(32, 'a') + "b");
    EXPECT_EQ(e.ConditionCount, 33);
    // Position 32 shares bit 0 with position 0.
    EXPECT_TRUE(e.Condition.Allows('b', 0));
    EXPECT_EQ(e.Condition.Mask('a'), 0xFFFFFFFFu);
    EXPECT_EQ(e.Condition.Mask('b'), 1u);
    EXPECT_EQ(e.Condition.Mask(0x100), 0u);
}

TEST(AffixUtilityTest, EncodingReplacesEarlierMasks) {
    AffixEntry e = Entry("", "s", "[abc]d");
    AffixUtility::EncodeConditions("e", e);
    EXPECT_EQ(e.ConditionCount, 1);
    EXPECT_FALSE(e.Condition.Allows('a', 0));
    EXPECT_FALSE(e.Condition.Allows('d', 1));
}

TEST(AffixUtilityTest, AddSuffixTakesTheFirstEntryThatApplies) {
    const AffixRule s = Rule({Entry("y", "ies", "[^aeiou]y"), Entry("", "s", "[^y]")});
    EXPECT_EQ(AffixUtility::AddSuffix("try", s), "tries");
    EXPECT_EQ(AffixUtility::AddSuffix("day", s), "day");
    EXPECT_EQ(AffixUtility::AddSuffix("cat", s), "cats");
    EXPECT_EQ(AffixUtility::AddSuffix("y", s), "y");  // shorter than the condition
    EXPECT_EQ(AffixUtility::AddSuffix("", s), "");
    // The stripped characters are not compared with the strip text.
    EXPECT_EQ(AffixUtility::AddSuffix("cat", Rule({Entry("xy", "o", "t")})), "co");
    // A strip longer than the word: the entry does not apply.
    EXPECT_EQ(AffixUtility::AddSuffix("at", Rule({Entry("xyz", "o", "t"), Entry("", "s", ".")})), "ats");
}

TEST(AffixUtilityTest, AddPrefix) {
    EXPECT_EQ(AffixUtility::AddPrefix("try", Rule({Entry("", "re", ".")})), "retry");
    EXPECT_EQ(AffixUtility::AddPrefix("able", Rule({Entry("a", "un", "a")})), "unble");
    EXPECT_EQ(AffixUtility::AddPrefix("ble", Rule({Entry("a", "un", "a")})), "ble");
}

TEST(AffixUtilityTest, RemoveSuffix) {
    const AffixEntry ies = Entry("y", "ies", "[^aeiou]y");
    struct Case {
        const char* word;
        const char* result;
    };
    const Case cases[] = {
        {"tries", "try"}, {"ies", "ies"}, {"days", "days"}, {"daies", "daies"}, {"cries", "cry"}, {"xies", "xy"},
    };
    for (const auto& c : cases) EXPECT_EQ(AffixUtility::RemoveSuffix(c.word, ies), c.result) << c.word;
    // The stem plus the strip text must be as long as the condition.
    EXPECT_EQ(AffixUtility::RemoveSuffix("as", Entry("", "s", "xa")), "as");
    EXPECT_EQ(AffixUtility::RemoveSuffix("xas", Entry("", "s", "xa")), "xa");
}

TEST(AffixUtilityTest, RemovePrefix) {
    const AffixEntry re = Entry("", "re", ".");
    EXPECT_EQ(AffixUtility::RemovePrefix("retry", re), "try");
    EXPECT_EQ(AffixUtility::RemovePrefix("re", re), "re");
    EXPECT_EQ(AffixUtility::RemovePrefix("try", re), "try");
    const AffixEntry un = Entry("a", "un", "ab");
    EXPECT_EQ(AffixUtility::RemovePrefix("unble", un), "able");
    EXPECT_EQ(AffixUtility::RemovePrefix("uncle", un), "uncle");
}

TEST(AffixUtilityTest, CountsCharactersNotBytes) {
    // "é" is one character: the stem keeps one, the condition sees it whole.
    const AffixEntry e = Entry("", "s", "[\xC3\xA9]");
    EXPECT_EQ(AffixUtility::RemoveSuffix("\xC3\xA9s", e), "\xC3\xA9");
    EXPECT_EQ(AffixUtility::AddSuffix("caf\xC3\xA9", Rule({Entry("\xC3\xA9", "e", ".")})), "cafe");
    EXPECT_EQ(AffixUtility::AddSuffix("caf\xC3\xA9", Rule({Entry("", "s", "f\xC3\xA9")})), "caf\xC3\xA9s");
    // A character above 255 has no mask, so it meets no position, not even a negated group.
    EXPECT_EQ(AffixUtility::AddSuffix("\xE2\x82\xAC", Rule({Entry("", "s", "[^a]")})), "\xE2\x82\xAC");
    EXPECT_EQ(AffixUtility::AddSuffix("\xE2\x82\xAC", Rule({Entry("", "s", ".")})), "\xE2\x82\xACs");
}

}  // namespace
}  // namespace zorbel
