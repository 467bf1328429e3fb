/*
 * Checks how rich text markup is cut into runs of characters that share a colour and a size. A
 * table of cases feeds one parametrised test, which parses each markup at font size 10 and
 * compares the result run by run. A separate test joins the runs back into plain UTF-8 text.
 */
#include "platform/text/RichText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

const Color kGrey = *ColorFromHex("#808080");
const Color kOrange = *ColorFromHex("#FF9E00");
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// The name becomes part of the test's name, so it may hold only letters and digits and must be
// unique in the table. A run whose colour is nullopt has no colour tag in force.
struct ParseCase {
    const char* name;
    std::string markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    const auto runs = RichText::Parse(c.markup, 10);
    // Stops here on a mismatch, because the loop below indexes the expected runs by the number of
    // parsed ones.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].characters, c.runs[i].characters) << "run " << i;
        EXPECT_EQ(runs[i].color, c.runs[i].color) << "run " << i;
        EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << "run " << i;
    }
}

// A percentage is a share of the font size passed in, not of the enclosing tag: 200% inside 50%
// gives 20, not 10, and closing it returns to 5. A stray closing tag vanishes without splitting
// the text, so x and y form one run. A tag that cannot be read stays as text. In the invalid UTF-8
// case, FF can never occur and C3 lacks its second byte, so each becomes one U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        ParseCase{"ColourUpToClose", "<#808080>R</color>ED", {{U"R", kGrey, 10}, {U"ED", std::nullopt, 10}}},
        ParseCase{"ColourToTheEndWhenNotClosed", "<#808080>R", {{U"R", kGrey, 10}}},
        ParseCase{"LowerCaseHexAndUpperCaseClose", "<#ff9e00>K</COLOR>!", {{U"K", kOrange, 10}, {U"!", std::nullopt, 10}}},
        ParseCase{"ColourWithAlpha", "<#FF000080>a", {{U"a", Color(1, 0, 0, 128 / 255.0f), 10}}},
        ParseCase{"SizeShareOfFontSize",
                  "Round <size=120%>2 started! \nTime: 8.5s",
                  {{U"Round ", std::nullopt, 10}, {U"2 started! \nTime: 8.5s", std::nullopt, 12}}},
        ParseCase{"SizeInUnits", "<size=24>x</size>y", {{U"x", std::nullopt, 24}, {U"y", std::nullopt, 10}}},
        ParseCase{"ColourAndSizeTogether",
                  "Type: <#FF9E00><size=100%>K</size>",
                  {{U"Type: ", std::nullopt, 10}, {U"K", kOrange, 10}}},
        ParseCase{"NestedColoursRestoreOuter",
                  "<#FF0000>a<#00FF00>b</color>c</color>d",
                  {{U"a", kRed, 10}, {U"b", kGreen, 10}, {U"c", kRed, 10}, {U"d", std::nullopt, 10}}},
        ParseCase{"NestedSizesAreSharesOfTheFontSize",
                  "<size=50%>a<size=200%>b</size>c</size>d",
                  {{U"a", std::nullopt, 5}, {U"b", std::nullopt, 20}, {U"c", std::nullopt, 5}, {U"d", std::nullopt, 10}}},
        ParseCase{"CloseWithNothingOpenIsDropped", "</color>x</size>y", {{U"xy", std::nullopt, 10}}},
        ParseCase{"BadHexIsText", "<#12G456>x", {{U"<#12G456>x", std::nullopt, 10}}},
        ParseCase{"ShortHexIsText", "<#FFF>x", {{U"<#FFF>x", std::nullopt, 10}}},
        ParseCase{"BadSizesAreText", "<size=abc><size=-5><size=>", {{U"<size=abc><size=-5><size=>", std::nullopt, 10}}},
        ParseCase{"UnknownTagsAreText", "<b>x</b>", {{U"<b>x</b>", std::nullopt, 10}}},
        ParseCase{"UnclosedBracketIsText", "a<#FF0000", {{U"a<#FF0000", std::nullopt, 10}}},
        ParseCase{"BracketBeforeATagIsText", "<<#FF0000>x", {{U"<", std::nullopt, 10}, {U"x", kRed, 10}}},
        ParseCase{"LoneBracketsAreText", "a>b<>", {{U"a>b<>", std::nullopt, 10}}},
        ParseCase{"Utf8Decoded", "\xC3\xA9<#FF0000>\xC3\xBC", {{U"\u00E9", std::nullopt, 10}, {U"\u00FC", kRed, 10}}},
        ParseCase{"InvalidUtf8Replaced", "a\xFF\xC3", {{U"a\uFFFD\uFFFD", std::nullopt, 10}}},
        ParseCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, PlainTextDropsTagsAndKeepsUtf8) {
    // The expected literal is split because a hex escape takes in as many hex digits as follow it,
    // and the D would otherwise be read as part of \xA9.
    EXPECT_EQ(RichText::PlainText(RichText::Parse("<#808080>R</color>\xC3\xA9<size=120%>D", 10)), "R\xC3\xA9" "D");
}

}  // namespace
}  // namespace zorbel
