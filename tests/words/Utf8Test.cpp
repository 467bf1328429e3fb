// Characters of UTF-8 text, including bytes that start no valid sequence.
#include <gtest/gtest.h>

#include "words/Utf8.hpp"

namespace zorbel {
namespace {

// Checks that text is measured, cut, searched and changed in case by character and not by byte.
// Broken bytes have to be handled by the same rule in both directions, because lengths, cuts and
// walks all depend on where a character is taken to begin.
TEST(Utf8Test, LengthsAndCuts) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    // A byte that belongs to no valid sequence counts as one character. The unfinished E2 82
    // therefore gives 2, the overlong C0 AF gives 2, and the encoded surrogate ED A0 80 gives 3.
    const Case cases[] = {
        {"", 0},           {"abc", 3},         {"caf\xC3\xA9", 4},     {"\xE2\x82\xAC", 1},  {"\xF0\x9F\x98\x80", 1},
        {"\xC3", 1},       {"\xA9\xA9", 2},    {"\xE2\x82", 2},        {"\xC0\xAF", 2},      {"\xED\xA0\x80", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::Length(c.text), c.length) << c.text;
    EXPECT_EQ(utf8::SuffixBytes("caf\xC3\xA9", 1), 2u);
    // Asking for more characters than there are gives the whole text: four characters in five
    // bytes.
    EXPECT_EQ(utf8::SuffixBytes("caf\xC3\xA9", 9), 5u);
    EXPECT_EQ(utf8::PrefixBytes("\xC3\xA9t\xC3\xA9", 2), 3u);
    EXPECT_EQ(utf8::First("\xC3\xA9t"), "\xC3\xA9");
    EXPECT_EQ(utf8::First(""), "");
    // Walking back gives the same characters as walking forward.
    const std::string mixed = "a\xC3\xA9\xC3\xE2\x82\xAC\xA9z";
    std::vector<char32_t> forward, backward;
    // Next moves p forward and Previous moves e back, which is why neither loop has a step of its
    // own.
    for (std::size_t p = 0; p < mixed.size();) forward.push_back(utf8::Next(mixed, p));
    for (std::size_t e = mixed.size(); e > 0;) backward.insert(backward.begin(), utf8::Previous(mixed, e));
    EXPECT_EQ(forward, backward);
}

TEST(Utf8Test, WhiteSpaceAndTrim) {
    EXPECT_EQ(utf8::Trim(" \t cat \r\n"), "cat");
    // The literal is split because a hex escape would otherwise take the "ca" of "cat" as further
    // digits.
    EXPECT_EQ(utf8::Trim("\xC2\xA0" "cat\xE3\x80\x80"), "cat");
    EXPECT_EQ(utf8::Trim("   "), "");
    EXPECT_EQ(utf8::Trim("a b"), "a b");
    EXPECT_TRUE(utf8::IsWhiteSpace(0x2009));
    EXPECT_FALSE(utf8::IsWhiteSpace('x'));
    EXPECT_FALSE(utf8::IsWhiteSpace(0x200B));
}

TEST(Utf8Test, UpperCaseAndCharacterSearch) {
    EXPECT_EQ(utf8::ToUpper('a'), U'A');
    EXPECT_EQ(utf8::ToUpper(U'\u00E9'), U'\u00C9');
    EXPECT_EQ(utf8::ToUpper(U'\u00F7'), U'\u00F7');
    EXPECT_EQ(utf8::ToUpper(U'\u00FF'), U'\u0178');
    EXPECT_EQ(utf8::ToUpper(U'\u0101'), U'\u0100');
    // Here the capital is the odd code point, whereas in the pair U+0100 and U+0101 it is the even
    // one, so one parity rule cannot serve the whole range.
    EXPECT_EQ(utf8::ToUpper(U'\u013A'), U'\u0139');
    EXPECT_EQ(utf8::ToUpper(U'\u03C9'), U'\u03A9');
    EXPECT_EQ(utf8::ToUpper(U'\u0436'), U'\u0416');
    EXPECT_EQ(utf8::ToUpper('1'), U'1');
    EXPECT_EQ(utf8::ToUpper(std::string_view("caf\xC3\xA9 \xD0\xB6x1")), "CAF\xC3\x89 \xD0\x96X1");
    EXPECT_TRUE(utf8::ContainsCharacter("SM\xC3\x9F", "\xC3\x9F"));
    EXPECT_TRUE(utf8::ContainsCharacter("SM", "M"));
    // C3 is only the lead byte of the ß in this text, so a plain byte search would wrongly find
    // it.
    EXPECT_FALSE(utf8::ContainsCharacter("S\xC3\x9F", "\xC3"));
    EXPECT_EQ(utf8::Encode(utf8::Decode("caf\xC3\xA9 \xE2\x82\xAC")), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Utf8Test, LowerCaseUndoesUpperCase) {
    struct Pair {
        char32_t upper, lower;
    };
    for (Pair p : {Pair{U'A', U'a'}, Pair{U'Z', U'z'}, Pair{U'\u00DE', U'\u00FE'}, Pair{U'\u0178', U'\u00FF'},
                   Pair{U'\u0100', U'\u0101'}, Pair{U'\u0139', U'\u013A'}, Pair{U'\u0141', U'\u0142'},
                   Pair{U'\u017D', U'\u017E'}, Pair{U'\u0391', U'\u03B1'}, Pair{U'\u0410', U'\u0430'},
                   Pair{U'\u0401', U'\u0451'}, Pair{U'\u0130', U'i'}}) {
        EXPECT_EQ(utf8::ToLower(p.upper), p.lower) << static_cast<unsigned>(p.upper);
        EXPECT_EQ(utf8::ToLower(p.lower), p.lower) << static_cast<unsigned>(p.lower);
    }
    // Every small letter the upper-casing knows comes back from its capital, so a word shown in
    // capitals is the word that was typed; the few without a capital of their own are the exceptions.
    for (char32_t c = 0; c < 0x500; ++c) {
        const char32_t upper = utf8::ToUpper(c);
        // These four share a capital with another small letter. U+017F, for one, goes up to S,
        // which comes back as s.
        if (upper == c || c == 0xB5 || c == 0x131 || c == 0x17F || c == 0x3C2) continue;
        EXPECT_EQ(utf8::ToLower(upper), c) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(utf8::ToLower(U'\u00D7'), U'\u00D7');  // the multiplication sign has no case

    struct Case {
        const char* typed;
        const char* lowered;
    };
    const Case cases[] = {
        {"APPLE", "apple"},         {"MiXeD", "mixed"},
        {"CAF\xC3\x89", "caf\xC3\xA9"},                                 // É
        {"\xC5\x81\xC3\x93" "D" "\xC5\xB9", "\xC5\x82\xC3\xB3" "d" "\xC5\xBA"},  // ŁÓDŹ
        {"\xC3\x97", "\xC3\x97"},                                       // × has no lower case
        {"\xFF" "AB", "\xFF" "ab"},                                     // a stray byte stays
        {"it's", "it's"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::ToLower(c.typed), c.lowered) << c.typed;
}

}  // namespace
}  // namespace zorbel
