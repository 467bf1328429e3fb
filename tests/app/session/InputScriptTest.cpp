// Reading an input script: what each kind of line means, and that every line
// the reader cannot take is refused with its source, number and text.
#include "app/session/InputScript.hpp"
#include "players/KeyboardController.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorbel {
namespace {

using ::testing::HasSubstr;
using Kind = InputScript::Line::Kind;

// The script is written out of time order on purpose: 12.5, 3, 3, 0 must come back as 0, 3, 3,
// 12.5, so the indexes below follow time and not the text.
TEST(InputScriptTest, ReadsTapsByNameAndPointAndKeysInTimeOrder) {
    // The untidy spacing is part of the test: leading and trailing blanks, a carriage return, a
    // tab and a double space must all drop out without reaching a key or a name.
    const InputScript script = InputScript::Parse(
        "# zorbel --screenshot shot.png\n"
        "\n"
        "  12.5 keys Ap <delete>px<Enter>  \r\n"
        "3 tap FinishPanel/NextLevelHolder/NextLevelButton\n"
        "3\ttap  Key a\n"
        "0 tap 1080 0\n",
        "s.txt");
    const auto& lines = script.lines();
    // Fatal if wrong, since the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, Kind::TapPoint);
    // 1080 is the right edge and still counts as inside the frame; the next test has 1081 refused.
    EXPECT_EQ(lines[0].point, glm::vec2(1080, 0));
    // Lines of one time keep the order they were written in.
    EXPECT_EQ(lines[1].kind, Kind::TapName);
    EXPECT_EQ(lines[1].name, "FinishPanel/NextLevelHolder/NextLevelButton");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[2].name, "Key a");
    EXPECT_EQ(lines[3].kind, Kind::Keys);
    EXPECT_DOUBLE_EQ(lines[3].at, 12.5);
    EXPECT_EQ(lines[3].number, 3);
    // A capital letter comes out in lower case, the space between "Ap" and <delete> gives no key,
    // and <Enter> is matched despite its capital.
    const std::vector<std::string> keys{"a", "p", KeyboardController::deleteLabel, "p", "x",
                                        KeyboardController::enterLabel};
    EXPECT_EQ(lines[3].keys, keys);
}

TEST(InputScriptTest, RefusesEveryLineItCannotReadNamingIt) {
    struct Case {
        const char* line;
        const char* why;
    };
    // A tap target that starts with a number is held to be a point, so "540" alone is refused and
    // not looked up as a name. "nan" and "1e999" stand for times that are not finite.
    const Case cases[] = {
        {"tap SettingsButton", "expected SECONDS tap NAME"},
        {"1 tpa SettingsButton", "expected SECONDS tap NAME"},
        {"1", "expected SECONDS tap NAME"},
        {"1.5s keys a", "expected SECONDS tap NAME"},
        {"nan keys a", "expected SECONDS tap NAME"},
        {"1e999 keys a", "expected SECONDS tap NAME"},
        {"-1 keys a", "at least 0"},
        {"1 tap", "tap needs the name of an element or a point"},
        {"1 tap 540", "a point is two numbers"},
        {"1 tap 540 960 2", "a point is two numbers"},
        {"1 tap 540 y", "a point is two numbers"},
        {"1 tap 1081 10", "outside the 1080 x 1920 reference frame"},
        {"1 tap 10 -1", "outside the 1080 x 1920 reference frame"},
        {"1 keys", "keys needs at least one key"},
        {"1 keys ab1", "not '1'"},
        {"1 keys caf\xc3\xa9", "not '\xc3\xa9'"},
        {"1 keys <space>", "not '<space>'"},
        {"1 keys ab<enter", "not '<enter'"},
        {"1 tap Key\x1b[2Ja", "a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            InputScript::Parse(std::string("# first\n") + c.line + "\n2 keys a\n", "moment.txt");
            ADD_FAILURE() << "read without complaint";
        } catch (const InputScriptError& e) {
            const std::string message = e.what();
            EXPECT_THAT(message, HasSubstr("moment.txt:2: "));
            EXPECT_THAT(message, HasSubstr(c.why));
            // The line is quoted, but a terminal shown the message gets no control bytes.
            EXPECT_EQ(message.find('\x1b'), std::string::npos);
            // The case with an escape byte is left out here because its quoted text cannot equal
            // the raw line.
            if (std::string_view(c.line).find('\x1b') == std::string_view::npos) {
                EXPECT_THAT(message, HasSubstr(std::string("\"") + c.line + "\""));
            }
        }
    }
}

TEST(InputScriptTest, LoadsAFileOrStandardInputAndRefusesWhatIsNoScript) {
    testing::TempFolder folder;
    const auto path = folder.path() / "moment.txt";
    // The literal is split because "\xBF1" would be read as one longer hex escape. The temporary
    // stream closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(path) << "\xEF\xBB\xBF" "1 keys a\n2 keys b\n";
    std::istringstream unused;
    EXPECT_EQ(InputScript::Load(path.string(), unused).lines().size(), 2u) << "a byte-order mark is no part of a line";

    std::istringstream in("1 keys a\n");
    const InputScript piped = InputScript::Load("-", in);
    EXPECT_EQ(piped.source(), "standard input");
    EXPECT_EQ(piped.lines().size(), 1u);

    // All of it is one long comment, so only its size, one byte over the limit, can be the reason
    // for refusal.
    std::istringstream endless(std::string(InputScript::maxBytes + 1, '#'));
    EXPECT_THROW(InputScript::Load("-", endless), InputScriptError);
    // /dev/zero exists but never ends, so it has to be refused without being read to its end.
    for (const auto& [where, why] : {std::pair{folder.path() / "none.txt", "no such file"},
                                     std::pair{folder.path(), "is a folder"},
                                     std::pair{std::filesystem::path("/dev/zero"), "standard input, as --input -"}}) {
        try {
            InputScript::Load(where.string(), unused);
            ADD_FAILURE() << where;
        } catch (const InputScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(where.string() + ": "));
            EXPECT_THAT(e.what(), HasSubstr(why));
        }
    }
}

}  // namespace
}  // namespace zorbel
