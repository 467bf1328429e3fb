/*
 * Covers reading the roster's colours and models from JSON and handing them out at run time.
 * PlayerColors::Read turns names into prefabs through a lookup function and throws a LayoutError
 * naming the field when something is missing or unreadable. SetValues puts the result on a
 * component, which the static getters find through Instance. Without such a component the getters
 * return empty results, so the tests without a world depend on earlier ones having cleared it.
 */
#include "game/PlayerColors.hpp"
#include "game/support/JsonFixture.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace zorbel {
namespace {

// The lambda captures the name by value, because the prefab can build an object long after this
// function has returned.
Prefab Model(const std::string& name) {
    return Prefab(name, [name](World& w, Transform* parent) -> GameObject& { return w.CreateObject(name, parent); });
}

// The templates a layout would register, found by name.
std::optional<Prefab> Models(const std::string& name) {
    for (const char* known : {"models/player", "models/robot", "models/cat", "models/ghost"})
        if (name == known) return Model(name);
    // An empty result is how the lookup reports an unknown name; Read turns it into a refusal at
    // the entry that used it.
    return std::nullopt;
}

TEST(PlayerColorsReadTest, ReadsColoursInEitherFormAndModelsByName) {
    const PlayerColors::Values v = PlayerColors::Read(ReadFixture("roster_colors.json"), "roster_colors.json", Models);
    // Channels given as bytes are divided by 255, so 158 becomes about 0.62. The comparison is
    // exact, which holds only if the reader does the same division in float.
    EXPECT_EQ(v.playerColor.baseColor, glm::vec4(1.0f, 158.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(v.playerColor.shadowColor, glm::vec4(0.5f, 0.25f, 0.0f, 0.5f));
    ASSERT_EQ(v.aiColors.size(), 2u);
    EXPECT_EQ(v.aiColors[0].baseColor, glm::vec4(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(v.aiColors[0].shadowColor, glm::vec4(0.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(v.aiColors[1].baseColor, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(v.playerModel.name(), "models/player");
    ASSERT_EQ(v.enemyModels.size(), 3u);
    EXPECT_EQ(v.enemyModels[2].name(), "models/ghost");
    EXPECT_TRUE(v.enemyModels[2].valid());
}

struct Refusal {
    const char* fixture;
    const char* field;
    const char* expected;
};

// Runs the same check for each fixture, so a new kind of refusal needs only a fixture file and one
// more Refusal.
class PlayerColorsRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(PlayerColorsRefusals, NameTheFileAndTheField) {
    try {
        PlayerColors::Read(ReadFixture(GetParam().fixture), GetParam().fixture, Models);
        FAIL() << "accepted " << GetParam().fixture;
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), GetParam().fixture);
        EXPECT_EQ(e.field(), GetParam().field) << e.what();
        // Only a fragment of the expectation is compared, which leaves the rest of the wording
        // free to change.
        EXPECT_NE(e.expected().find(GetParam().expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlayerColorsRefusals,
                         ::testing::Values(Refusal{"roster_colors_no_enemies.json", "enemyModels", "at least one"},
                                           Refusal{"roster_colors_unknown_model.json", "enemyModels[1]",
                                                   "models/dragon"}));

TEST(PlayerColorsReadTest, RefusesAColourItCannotRead) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The text rows are a colour one digit short, one without the hash sign and one with a letter
    // that is not hexadecimal. The error names the whole colour when its form is wrong, but the
    // single channel when only that is bad: the 2 in [1, 0, 2] lies above 1 and is reported as
    // c[2].
    for (Case c : {Case{R"("#FF9E0")", "c"}, Case{R"("FF9E00")", "c"}, Case{R"("#GG9E00")", "c"},
                   Case{R"([1, 0])", "c"}, Case{R"([1, 0, 2])", "c[2]"}, Case{R"([1, 0, "0"])", "c[2]"},
                   Case{R"(7)", "c"}, Case{R"({"r": 1})", "c"}}) {
        try {
            PlayerColors::ReadColor(nlohmann::json::parse(c.json), "colors.json", "c");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.field(), c.path) << c.json;
        }
    }
}

TEST(PlayerColorsReadTest, RefusesMissingParts) {
    nlohmann::json j = ReadFixture("roster_colors.json");
    // Damages the second entry only, so the index in the reported path has to come from the entry
    // being read.
    j["aiColors"][1].erase("shadowColor");
    try {
        PlayerColors::Read(j, "roster_colors.json", Models);
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.field(), "aiColors[1].shadowColor");
    }
    j = ReadFixture("roster_colors.json");
    j.erase("playerModel");
    EXPECT_THROW(PlayerColors::Read(j, "roster_colors.json", Models), LayoutError);
    // The JSON is read afresh before each change, so that each refusal has a single cause.
    j = ReadFixture("roster_colors.json");
    j["aiColors"] = nlohmann::json::array();
    EXPECT_THROW(PlayerColors::Read(j, "roster_colors.json", Models), LayoutError);
    // A null lookup is refused with a LayoutError too, instead of ending in the bad_function_call
    // that calling an empty std::function throws.
    EXPECT_THROW(PlayerColors::Read(ReadFixture("roster_colors.json"), "roster_colors.json", nullptr), LayoutError);
}

class PlayerColorsTest : public ::testing::Test {
protected:
    // Builds the component and fills it while the build scope is still open; the scope closes when
    // the function returns. The reference stays usable only as long as the fixture's world keeps
    // the object.
    PlayerColors& Make() {
        World::BuildScope scope(world);
        auto& colors = world.CreateObject("colors").AddComponent<PlayerColors>();
        colors.SetValues(PlayerColors::Read(ReadFixture("roster_colors.json"), "roster_colors.json", Models));
        return colors;
    }
    World world;
};

TEST_F(PlayerColorsTest, WithoutAnInstanceThereIsNothingToHandOut) {
    EXPECT_EQ(PlayerColors::Instance(), nullptr);
    EXPECT_FALSE(PlayerColors::GetPlayerModel().valid());
    EXPECT_TRUE(PlayerColors::GetRandomEnemyModels().empty());
    EXPECT_TRUE(PlayerColors::GetRandomColors().empty());
}

TEST_F(PlayerColorsTest, TheModelsComeShuffledAndTheDesignersListStays) {
    PlayerColors& colors = Make();
    EXPECT_EQ(PlayerColors::Instance(), &colors);
    EXPECT_EQ(PlayerColors::GetPlayerModel().name(), "models/player");
    // A fixed seed makes the draws repeatable, so the check that each model comes first at least
    // once cannot fail by chance on some runs.
    Random::InitState(21);
    std::map<std::string, int> firsts;
    for (int i = 0; i < 300; ++i) {
        const std::vector<Prefab> models = PlayerColors::GetRandomEnemyModels();
        ASSERT_EQ(models.size(), 3u);
        std::vector<std::string> names;
        for (const Prefab& m : models) names.push_back(m.name());
        // Sorting removes the shuffled order, so the comparison shows that no model is lost or
        // doubled.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"models/cat", "models/ghost", "models/robot"}));
        firsts[models[0].name()] += 1;
    }
    EXPECT_EQ(firsts.size(), 3u);
    // The component's own list must still be in file order after 300 draws, which means the getter
    // shuffles a copy.
    EXPECT_EQ(colors.enemyModels[0].name(), "models/robot");
    EXPECT_EQ(colors.enemyModels[1].name(), "models/cat");
    EXPECT_EQ(PlayerColors::GetRandomColors().size(), 2u);
    EXPECT_EQ(colors.aiColors[1].baseColor, glm::vec4(0, 0, 1, 1));
}

TEST_F(PlayerColorsTest, DestroyingTheInstanceClearsIt) {
    PlayerColors& colors = Make();
    world.Destroy(colors.gameObject());
    // The world is stepped once before the check, so the test also holds if the destruction is
    // carried out during the step.
    world.Step(0.01);
    EXPECT_EQ(PlayerColors::Instance(), nullptr);
}

}  // namespace
}  // namespace zorbel
