#include "game/LevelValues.hpp"

#include "game/CirclePlayerArrangement.hpp"
#include "game/LayoutError.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

nlohmann::json Fixture(const std::string& name) {
    std::ifstream in("tests/game/fixtures/" + name);
    return nlohmann::json::parse(in);
}

TEST(LevelValuesTest, ReadsAndAppliesATableAndATournament) {
    World world;
    const LevelValues table = LevelValues::Read(Fixture("level_table5.json"), "level_table5.json");
    Zorbel& z = world.CreateObject("Level").AddComponent<Zorbel>();
    table.Apply(z);
    EXPECT_FALSE(z.isTournament);
    EXPECT_EQ(z.playerCount, 5);
    ASSERT_NE(dynamic_cast<CirclePlayerArrangement*>(z.GetArrangement()), nullptr);

    const LevelValues cup = LevelValues::Read(Fixture("level_tournament16.json"), "level_tournament16.json");
    Zorbel& t = world.CreateObject("Cup").AddComponent<Zorbel>();
    cup.Apply(t);
    EXPECT_TRUE(t.isTournament);
    EXPECT_EQ(t.tournamentPlayerCount, 16);
    auto* line = dynamic_cast<LinePlayerArrangement*>(t.GetArrangement());
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->spacing, 2);
}

TEST(LevelValuesTest, RefusesLevelsTheGameCannotPlayNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"isTournament": false, "playerCount": 4, "tournamentPlayerCount": 5, "circle": {}})", "playerCount"},
        {R"({"isTournament": true, "playerCount": 5, "tournamentPlayerCount": 8, "circle": {}})", "playerCount"},
        {R"({"isTournament": false, "playerCount": 5, "tournamentPlayerCount": 5})", "circle"},
        {R"({"isTournament": false, "playerCount": 5, "tournamentPlayerCount": 5, "circle": {"enabled": false}})",
         "circle"},
        {R"({"isTournament": true, "playerCount": 2, "tournamentPlayerCount": 5, "circle": {}})",
         "tournamentPlayerCount"},
        {R"({"isTournament": "yes", "circle": {}})", "isTournament"},
        {R"({"playerCount": 5, "tournamentPlayerCount": 5, "isTournament": false, "circle": {}, "plyerCount": 5})",
         "plyerCount"},
    };
    for (const Case& c : cases) {
        try {
            LevelValues::Read(nlohmann::json::parse(c.json), "level_3.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "level_3.json");
            EXPECT_NE(e.field().find(c.field), std::string::npos) << e.what();
            EXPECT_FALSE(e.expected().empty());
        }
    }
}

}  // namespace
}  // namespace zorbel
