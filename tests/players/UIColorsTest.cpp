/*
 * Covers the palette in two halves. The first sets values on a live component and reads them back
 * through the static lookups, including what those give for an index without a set and when no
 * instance is left. The second reads the palette from JSON and expects either complete values or a
 * LayoutError naming the exact field. Numbered sets tie the first half together: the base
 * identifies a set and the offset a field within it.
 */
#include "game/LayoutError.hpp"
#include "platform/scene/World.hpp"
#include "players/UIColors.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zorbel {
namespace {

// Every colour distinct, so that a field read from its neighbour shows.
Color Shade(float n) { return {n / 100, 0.5f, 1 - n / 100, 1}; }

// The braces fill the fields in their declared order: main, shadow, background fill, fill, text.
// NumberedSet(20) thus holds shades 21 to 25, with red from 0.21 to 0.25. Bases must lie at least
// five apart or two sets would share shades.
UIColors::ColorSet NumberedSet(float base) {
    return {Shade(base + 1), Shade(base + 2), Shade(base + 3), Shade(base + 4), Shade(base + 5)};
}

// Compares field by field, so a failure names the colour that is wrong.
void ExpectSet(const UIColors::ColorSet& got, const UIColors::ColorSet& want) {
    EXPECT_EQ(got.mainColor, want.mainColor);
    EXPECT_EQ(got.shadowColor, want.shadowColor);
    EXPECT_EQ(got.bgFillColor, want.bgFillColor);
    EXPECT_EQ(got.fillColor, want.fillColor);
    EXPECT_EQ(got.textColor, want.textColor);
}

class UIColorsTest : public ::testing::Test {
protected:
    // Model sets start at base 20 and go up by ten, so index 0 holds shades 21 to 25 and index 1
    // holds 31 to 35, clear of the human's 1 to 5 and the common computer set's 11 to 15.
    UIColors& MakeColors(bool fixedSets, int setCount) {
        UIColors::Values v;
        v.player = NumberedSet(0);
        v.ai = NumberedSet(10);
        v.useFixedColorSets = fixedSets;
        for (int i = 0; i < setCount; ++i) v.aiColorSets.push_back(NumberedSet(20 + 10 * i));
        UIColors& colors = world.CreateObject("Colours").AddComponent<UIColors>();
        colors.SetValues(v);
        return colors;
    }

    World world;
};

TEST_F(UIColorsTest, TheHumanAndTheCommonComputerSetsKeepEachColourInItsPlace) {
    UIColors& colors = MakeColors(false, 0);
    EXPECT_EQ(UIColors::Instance(), &colors);
    ExpectSet(UIColors::GetDefault(), NumberedSet(0));
    ExpectSet(UIColors::GetAiColorSet(-1), NumberedSet(10));
    // The two fills are neighbours in the set, shade 14 here and shade 13 for the background, so
    // swapping them would show.
    EXPECT_EQ(colors.aiFillColor, NumberedSet(10).fillColor);
    EXPECT_EQ(colors.aibgFillColor, NumberedSet(10).bgFillColor);
}

TEST_F(UIColorsTest, AComputerSeatGetsItsModelsSetOnlyWhenThoseAreOnAndTheIndexNamesOne) {
    struct Case {
        bool fixedSets;
        int index;
        float expectedBase;  // 10: the common set; 20, 30, 40: the model sets
    };
    // With three model sets, index 2 is the last that names one and 3 the first that does not.
    // Index 2 gives base 40 with the switch on but 10 with it off, and -1 gives 10 either way.
    for (const Case c : {Case{false, 0, 10}, Case{false, 2, 10}, Case{false, -1, 10}, Case{true, 0, 20},
                         Case{true, 2, 40}, Case{true, 3, 10}, Case{true, -1, 10}, Case{true, 1000, 10}}) {
        SCOPED_TRACE(::testing::Message() << "fixed " << c.fixedSets << ", index " << c.index);
        // The lookup is static, so every case gets a world of its own, gone at the end of the
        // round together with its component.
        World w;
        UIColors& colors = w.CreateObject("Colours").AddComponent<UIColors>();
        UIColors::Values v;
        v.player = NumberedSet(0);
        v.ai = NumberedSet(10);
        v.useFixedColorSets = c.fixedSets;
        v.aiColorSets = {NumberedSet(20), NumberedSet(30), NumberedSet(40)};
        colors.SetValues(v);
        ExpectSet(UIColors::GetAiColorSet(c.index), NumberedSet(c.expectedBase));
    }
}

TEST_F(UIColorsTest, WithoutAnInstanceEverySetIsWhite) {
    GameObject& object = world.CreateObject("Colours");
    object.AddComponent<UIColors>();
    // Adds a second, newer component while the first still exists. Destroying the older one must
    // leave Instance pointing at the newer.
    MakeColors(true, 1);
    world.Destroy(object);
    world.Step(1.0 / 60);
    ASSERT_NE(UIColors::Instance(), nullptr) << "an older instance going does not take the newer one";
    // Instance is dereferenced here, which is why the check above has to be an ASSERT and not an
    // EXPECT.
    world.Destroy(UIColors::Instance()->gameObject());
    world.Step(1.0 / 60);
    EXPECT_EQ(UIColors::Instance(), nullptr);
    ExpectSet(UIColors::GetDefault(), UIColors::ColorSet{});
    ExpectSet(UIColors::GetAiColorSet(0), UIColors::ColorSet{});
    EXPECT_EQ(UIColors::ColorSet{}.textColor, Color(1, 1, 1, 1));
}

// Mixes the accepted notations: hex with and without alpha, and lists of three or four numbers.
// Every call parses a new object, so a test may edit its copy freely. Entries of aiColorSets use
// the plain field names, without the ai prefix.
nlohmann::json ValidFile() {
    return nlohmann::json::parse(R"({
        "mainColor": "#102030", "shadowColor": "#40506080", "bgFillColor": [0.1, 0.2, 0.3],
        "fillColor": [0, 0, 1, 0.5], "textColor": "#FFFFFF",
        "aiMainColor": "#FF0000", "aiShadowColor": "#00FF00", "aiFillColor": "#0000FF",
        "aibgFillColor": "#FFFF00", "aiTextColor": "#000000",
        "useFixedColorSets": true,
        "aiColorSets": [{"mainColor": "#010101", "shadowColor": "#020202", "bgFillColor": "#030303",
                         "fillColor": "#040404", "textColor": "#050505"}]
    })");
}

TEST(UIColorsReadTest, ReadsEveryFieldOfTheFile) {
    const UIColors::Values v = UIColors::Read(ValidFile(), "main.json", "uiColors");
    EXPECT_EQ(v.player.mainColor, *ColorFromHex("#102030"));
    EXPECT_EQ(v.player.shadowColor, *ColorFromHex("#40506080"));
    // Three numbers leave alpha at 1, as six hex digits do for the computer's colours below.
    EXPECT_EQ(v.player.bgFillColor, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(v.player.fillColor, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(v.ai.fillColor, Color(0, 0, 1, 1));
    EXPECT_EQ(v.ai.bgFillColor, Color(1, 1, 0, 1));
    EXPECT_EQ(v.ai.textColor, Color(0, 0, 0, 1));
    EXPECT_TRUE(v.useFixedColorSets);
    ASSERT_EQ(v.aiColorSets.size(), 1u);
    EXPECT_EQ(v.aiColorSets[0].fillColor, *ColorFromHex("#040404"));

    // Only these two fields may be left out: the switch then reads false and the list is empty.
    nlohmann::json bare = ValidFile();
    bare.erase("useFixedColorSets");
    bare.erase("aiColorSets");
    const UIColors::Values defaults = UIColors::Read(bare, "main.json", "uiColors");
    EXPECT_FALSE(defaults.useFixedColorSets);
    EXPECT_TRUE(defaults.aiColorSets.empty());
}

TEST(UIColorsReadTest, RefusesAMistypedMissingOrMisshapenField) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        std::string field;
    };
    // Each edit spoils one thing in a valid file. The misspelt name is added beside the correct
    // one, so the refusal must come from the unknown name and not from a missing colour.
    const Case cases[] = {
        {"a misspelt name", [](nlohmann::json& j) { j["aiBgFillColor"] = j["aibgFillColor"]; }, "uiColors.aiBgFillColor"},
        {"a colour left out", [](nlohmann::json& j) { j.erase("aiTextColor"); }, "uiColors.aiTextColor"},
        {"a colour that is not one", [](nlohmann::json& j) { j["fillColor"] = "blue"; }, "uiColors.fillColor"},
        {"a switch that is not true or false", [](nlohmann::json& j) { j["useFixedColorSets"] = 1; },
         "uiColors.useFixedColorSets"},
        {"a model set without its text colour", [](nlohmann::json& j) { j["aiColorSets"][0].erase("textColor"); },
         "uiColors.aiColorSets[0].textColor"},
        {"a model set with a computer field", [](nlohmann::json& j) { j["aiColorSets"][0]["aiMainColor"] = "#000000"; },
         "uiColors.aiColorSets[0].aiMainColor"},
        {"model sets that are not a list", [](nlohmann::json& j) { j["aiColorSets"] = nlohmann::json::object(); },
         "uiColors.aiColorSets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json j = ValidFile();
        c.edit(j);
        try {
            UIColors::Read(j, "main.json", "uiColors");
            // Reached only when Read did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const LayoutError& e) {
            // The path begins with the third argument given to Read and adds list positions, as in
            // uiColors.aiColorSets[0].textColor. The file name from the second argument must
            // appear in the message.
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find("main.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zorbel
