/*
 * Checks that text is made fit to show by writing control characters and invalid UTF-8 bytes as \x
 * escapes, while valid UTF-8 passes unchanged.
 */
#include "platform/core/Printable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorbel {
namespace {

TEST(PrintableTest, EveryControlCharacterAndStrayByteIsSpelledOutAndTheRestKept) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The text with a zero byte is built with an explicit length, since a plain literal would end
    // at that byte.
    const Case cases[] = {
        {"plain words", "plain words"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"tab\tnew\nline\rend", "tab\\x09new\\x0aline\\x0dend"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xC2\x9B" "2J", "c1 \\xc2\\x9b2J"},  // U+009B, the one-byte CSI of some terminals
        {"caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x92\xA3", "caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x92\xA3"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xE2\x80", "cut \\xe2\\x80"},
        {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
        {"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
        // Text counts as printable exactly when escaping would leave it unchanged.
        EXPECT_EQ(IsPrintable(c.text), c.text == c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace zorbel
