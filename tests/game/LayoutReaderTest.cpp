/*
 * Feeds small inline JSON documents to a LayoutReader and checks the values, the defaults and the
 * exact wording of refusals. Each reader covers one JSON object and carries the file name and path
 * that end up in a LayoutError. Finish comes last, because it judges the fields by which ones were
 * asked for before it.
 */
#include "game/LayoutReader.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

nlohmann::json Parse(const char* text) { return nlohmann::json::parse(text); }

// Turns a refusal into plain text so that a test can compare the whole message. When read returns
// normally the result is "(accepted)", which matches no expected message, so a missing refusal
// shows up as a mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(LayoutReaderTest, AbsentFieldsGiveTheDefaultAndPresentOnesTheirValue) {
    const nlohmann::json j = Parse(R"({"a": 2.5, "b": 3, "c": true, "d": "x"})");
    LayoutReader r(j, "f.json");
    EXPECT_FLOAT_EQ(r.Float("a", 0), 2.5f);
    EXPECT_FLOAT_EQ(r.Float("b", 0), 3.0f);  // an integer is a number too
    EXPECT_EQ(r.Int("b", 0), 3);
    EXPECT_TRUE(r.Bool("c", false));
    EXPECT_EQ(r.String("d", ""), "x");
    EXPECT_EQ(r.Int("missing", 7), 7);
    EXPECT_NO_THROW(r.Finish());
}

TEST(LayoutReaderTest, AWholeNumberWrittenWithAPointIsAnInteger) {
    const nlohmann::json j = Parse(R"({"n": 4.0})");
    LayoutReader r(j, "f.json");
    EXPECT_EQ(r.Int("n", 0), 4);
}

TEST(LayoutReaderTest, MessagesNameTheFileThePathAndWhatWasExpected) {
    const nlohmann::json j = Parse(R"({"outer": {"list": [1, {"n": 4.5}]}, "big": 3000000000, "s": 1, "huge": 1e300})");
    EXPECT_EQ(ErrorOf([&] {
                  LayoutReader r(j, "main.json");
                  LayoutReader outer = r.Object("outer");
                  const auto& list = outer.Array("list");
                  // An array element gets its reader by hand: PathOf supplies the prefix
                  // outer.list[1], and the failing read adds the field name n to it.
                  LayoutReader item(list[1], "main.json", outer.PathOf("list", 1));
                  item.Int("n", 0);
              }),
              "main.json: outer.list[1].n: expected an integer, got a number with a fraction");
    // 3000000000 is a whole number but lies above 2147483647, the largest 32-bit int, so it is
    // refused for its size and not for its type.
    EXPECT_EQ(ErrorOf([&] { LayoutReader(j, "main.json").Int("big", 0); }),
              "main.json: big: expected an integer that fits an int");
    EXPECT_EQ(ErrorOf([&] { LayoutReader(j, "main.json").String("s", ""); }),
              "main.json: s: expected a string, got a number");
    EXPECT_EQ(ErrorOf([&] { LayoutReader(j, "main.json").Float("huge", 0); }),
              "main.json: huge: expected a number that fits a float");
    EXPECT_EQ(ErrorOf([&] { LayoutReader(j, "main.json").Array("outer"); }),
              "main.json: outer: expected an array, got an object");
    EXPECT_EQ(ErrorOf([&] { LayoutReader(j, "main.json").Object("nothing"); }),
              "main.json: nothing: expected an object (the field is missing)");
    EXPECT_EQ(ErrorOf([&] { LayoutReader(Parse("[1]"), "main.json"); }),
              "main.json: top level: expected an object, got an array");
}

TEST(LayoutReaderTest, FinishRefusesAFieldNobodyAskedFor) {
    const nlohmann::json j = Parse(R"({"known": 1, "knwon": 2})");
    LayoutReader r(j, "f.json");
    r.Int("known", 0);
    try {
        r.Finish();
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.field(), "knwon");
    }
    // Skip counts as asking for a field, so the second Finish on the same reader passes.
    r.Skip("knwon");
    EXPECT_NO_THROW(r.Finish());
}

}  // namespace
}  // namespace zorbel
