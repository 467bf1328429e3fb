/*
 * Tests the static tables of invented names, which are shuffled on the first draw and then walked
 * round in that same order. The tables and their positions are shared by the whole process, so the
 * fixtures reset them before use, and the random seed is fixed for repeatable runs. Loading
 * replaces the tables from JSON under strict rules on size and form, and a refused file must leave
 * them as they were. The refusal cases are a table of inputs, each with the field and message
 * expected.
 */
#include "game/FakeNames.hpp"
#include "game/support/JsonFixture.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace zorbel {
namespace {

class FakeNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other tests in the process may have loaded, shuffled or shrunk the tables, so each test
        // starts from the built-in ones.
        FakeNames::ResetToDefaults();
        Random::InitState(11);
    }
    void TearDown() override { FakeNames::ResetToDefaults(); }
};

TEST_F(FakeNamesTest, TheBuiltInTablesHaveTheirFixedSizesAndForms) {
    ASSERT_EQ(FakeNames::fakeNames().size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        // The first 20 entries are a first and a last name with one space between; the remaining
        // 10 are single words.
        const auto spaces = std::count(FakeNames::fakeNames()[i].begin(), FakeNames::fakeNames()[i].end(), ' ');
        EXPECT_EQ(spaces, i < 20 ? 1 : 0) << FakeNames::fakeNames()[i];
    }
    ASSERT_EQ(FakeNames::femaleNames().size(), 41u);
    for (const std::string& n : FakeNames::femaleNames()) EXPECT_EQ(n.find(' '), std::string::npos) << n;
    // Built-in names must be distinct, or counting different draws in a set would come out short.
    EXPECT_EQ(std::set<std::string>(FakeNames::fakeNames().begin(), FakeNames::fakeNames().end()).size(), 30u);
    EXPECT_EQ(std::set<std::string>(FakeNames::femaleNames().begin(), FakeNames::femaleNames().end()).size(), 41u);
    // An index of -1 means that nothing has been drawn, and the next draw shuffles before it takes
    // a name.
    EXPECT_EQ(FakeNames::currentIndex(), -1);
    EXPECT_EQ(FakeNames::currentFemaleIndex(), -1);
}

TEST_F(FakeNamesTest, FemaleNamesComeEachOnceThenTheSameOrderRepeats) {
    std::vector<std::string> first;
    for (int i = 0; i < 41; ++i) first.push_back(FakeNames::GetRandomFemaleName());
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 41u);
    // The index names the next slot to read: it is 1 after the first draw, and the 41st wraps it
    // back to 0.
    EXPECT_EQ(FakeNames::currentFemaleIndex(), 0);
    // The 42nd name of the run is the first one again, and so on round.
    for (int i = 0; i < 41; ++i) EXPECT_EQ(FakeNames::GetRandomFemaleName(), first[static_cast<std::size_t>(i)]);
}

TEST_F(FakeNamesTest, TheFirstDrawShufflesTheTable) {
    // A copy is needed because the accessor returns the live table, which the draw reorders in
    // place.
    const std::vector<std::string> before = FakeNames::femaleNames();
    FakeNames::GetRandomFemaleName();
    // With the fixed seed this result is repeatable; a shuffle of 41 names could otherwise leave
    // the order unchanged, though hardly ever.
    EXPECT_NE(FakeNames::femaleNames(), before);
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), FakeNames::femaleNames().begin()));
    EXPECT_EQ(FakeNames::currentFemaleIndex(), 1);
}

TEST_F(FakeNamesTest, FirstNamesAreCutAtTheFirstSpace) {
    const nlohmann::json fixture = ReadFixture("roster_names.json");
    FakeNames::Load(fixture, "roster_names.json");
    std::set<std::string> firsts, whole;
    // Each loop makes as many draws as the table has names, so each covers the full table wherever
    // the walk begins.
    for (std::size_t i = 0; i < FakeNames::kFakeNameCount; ++i) firsts.insert(FakeNames::GetRandomFirstName());
    for (std::size_t i = 0; i < FakeNames::kFakeNameCount; ++i) whole.insert(FakeNames::GetRandomRame());
    const auto table = fixture["fakeNames"].get<std::vector<std::string>>();
    EXPECT_EQ(whole, std::set<std::string>(table.begin(), table.end()));
    // Only chosen first names are looked up and their number is not compared, since two full names
    // may share a first name.
    EXPECT_TRUE(firsts.count("Ada") && firsts.count("Max") && firsts.count("Eva"));
    EXPECT_FALSE(firsts.count("Ada Byron"));
    for (const std::string& first : firsts) EXPECT_EQ(first.find(' '), std::string::npos) << first;
}

TEST_F(FakeNamesTest, ALoadedTableRestartsTheOrder) {
    // This draw moves the index to 1, so the -1 expected after loading can only come from the load
    // itself. The names that follow must all belong to the new table.
    FakeNames::GetRandomFemaleName();
    const nlohmann::json fixture = ReadFixture("roster_names.json");
    FakeNames::Load(fixture, "roster_names.json");
    EXPECT_EQ(FakeNames::currentFemaleIndex(), -1);
    std::set<std::string> names;
    for (std::size_t i = 0; i < FakeNames::kFemaleNameCount; ++i) names.insert(FakeNames::GetRandomFemaleName());
    const auto table = fixture["femaleNames"].get<std::vector<std::string>>();
    EXPECT_EQ(names, std::set<std::string>(table.begin(), table.end()));
}

TEST_F(FakeNamesTest, TheShufflesReachEveryOrder) {
    // Three names have six orders; a shuffle that could not leave a name in place, or
    // favoured one, would show here.
    std::map<std::vector<std::string>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // The accessor allows writing, so the table can be cut to three names here; TearDown puts
        // the full one back.
        FakeNames::femaleNames() = {"a", "b", "c"};
        FakeNames::ShuffleFemaleNames();
        seen[FakeNames::femaleNames()] += 1;
    }
    EXPECT_EQ(seen.size(), 6u);
    // 6000 shuffles over six orders give 1000 each on average. The standard deviation is about 29,
    // so a margin of 150 leaves room for chance but not for a real bias.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

struct Refusal {
    const char* json;
    const char* field;
    // A fragment that must occur in the message, not the whole text; field must match exactly.
    const char* expected;
};

// Not derived from the fixture above, so its test resets the tables itself.
class FakeNamesRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(FakeNamesRefusals, NameTheFieldAndKeepTheTables) {
    FakeNames::ResetToDefaults();
    try {
        FakeNames::Load(nlohmann::json::parse(GetParam().json), "names.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), "names.json");
        EXPECT_EQ(e.field(), GetParam().field) << e.what();
        EXPECT_NE(e.expected().find(GetParam().expected), std::string::npos) << e.what();
    }
    // Both tables keep their built-in sizes, so a load has to check everything before it replaces
    // anything.
    EXPECT_EQ(FakeNames::femaleNames().size(), 41u);
    EXPECT_EQ(FakeNames::fakeNames().size(), 30u);
}

// Form is checked before number: the list with "Mary Ann" has only two names, yet the error points
// at entry 1 rather than at the size. "Ada  Byron" fails because it holds two spaces, and an array
// at the top has no field to name, so that field is empty.
INSTANTIATE_TEST_SUITE_P(
    Tables, FakeNamesRefusals,
    ::testing::Values(Refusal{R"({"femaleNames": []})", "femaleNames", "exactly 41 names (found 0)"},
                      Refusal{R"({"femaleNames": ["Ada", "Bea"]})", "femaleNames", "exactly 41 names (found 2)"},
                      Refusal{R"({"fakeNames": ["Ada Byron"]})", "fakeNames", "exactly 30 names (found 1)"},
                      Refusal{R"({"femaleNames": ["Ada", "Mary Ann"]})", "femaleNames[1]", "one word"},
                      Refusal{R"({"femaleNames": ["Ada", ""]})", "femaleNames[1]", "one word"},
                      Refusal{R"({"femaleNames": ["Ada", 7]})", "femaleNames[1]", "a string"},
                      Refusal{R"({"fakeNames": ["Ada Byron", "A B C"]})", "fakeNames[1]", "one space"},
                      Refusal{R"({"fakeNames": ["Ada  Byron"]})", "fakeNames[0]", "one space"},
                      Refusal{R"({"maleNames": ["Bo"]})", "maleNames", "unknown"},
                      Refusal{R"(["Ada"])", "", "an object"}));

TEST(FakeNamesFixtureTest, ATwoWordFemaleNameIsRefusedWithItsPlace) {
    FakeNames::ResetToDefaults();
    try {
        FakeNames::Load(ReadFixture("roster_names_two_word_female.json"), "roster_names_two_word_female.json");
        FAIL();
    } catch (const LayoutError& e) {
        // Pins the full message: file, then field with its position counted from 0, then what was
        // expected.
        EXPECT_STREQ(e.what(), "roster_names_two_word_female.json: femaleNames[1]: expected a first name of one word");
    }
}

}  // namespace
}  // namespace zorbel
