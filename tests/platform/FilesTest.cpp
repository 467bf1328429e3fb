#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zorbel::LineReader;

namespace {

std::vector<std::string> ReadAll(std::string_view text) {
    auto reader = LineReader::FromText(text);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReaderTest, SplitsOnEveryLineEnding) {
    struct Case {
        const char* name;
        std::string text;
        Lines expected;
    };
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"BOM", "\xEF\xBB\xBFword\nnext", {"word", "next"}},
        {"BOM only", "\xEF\xBB\xBF", {}},
        {"empty", "", {}},
        {"blank lines kept", "\n\r\n\r", {"", "", ""}},
        {"no final terminator", "last", {"last"}},
        {"UTF-8 kept", "caf\xC3\xA9\n", {"caf\xC3\xA9"}},
        {"BOM-like start that is text", "\xEF" "a\n", {"\xEF" "a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.text), c.expected) << c.name;
}

}  // namespace
