/*
 * Tests the tuning values of the game and the tables that set how the computer players behave.
 * Loading reads and checks a whole JSON object before it touches the component, and the getters
 * then choose a table entry by the game's round, or by the tournament's round and the game's round
 * together. A null tournament means ordinary play. When no entry can be found, the getters log an
 * error and answer with defaults. Two parameterised suites list refused input, one from fixture
 * files and one from small patches to a valid file.
 */
#include "game/GameSettings.hpp"
#include "game/support/JsonFixture.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zorbel {
namespace {

// A bracket whose round number the test sets; the AI tables read nothing else of it.
ZorbelTournament Bracket(int roundNumber) {
    // Sixteen players make a bracket of four rounds, 16 to 8 to 4 to 2 to 1, and the one at index
    // 1 is the human.
    std::vector<PlayerDetailsPtr> players;
    for (int i = 0; i < 16; ++i) {
        auto p = std::make_shared<PlayerDetails>();
        p->isAi = i != 1;
        players.push_back(p);
    }
    ZorbelTournament t(players, true);
    t.roundNumber = roundNumber;
    return t;
}

// Each test gets its own world, and the component has to be made in it explicitly, so a test can
// also look at the state before any instance exists.
class GameSettingsTest : public ::testing::Test {
protected:
    GameSettings& Make() { return world.CreateObject("settings").AddComponent<GameSettings>(); }
    World world;
};

TEST(GameSettingsTableIndex, PicksEntriesByTheGamesRound) {
    struct Case {
        int count, round, index;
    };
    // With three or more entries the index is the round less one, held between 1 and the last but
    // one. Five entries give 1, 1, 2, 3, 3 for rounds 1 to 5. One or two entries always give 0,
    // and an empty table gives -1 because there is nothing to pick.
    for (Case c : {Case{1, 1, 0}, Case{1, 9, 0}, Case{2, 1, 0}, Case{2, 7, 0}, Case{5, 1, 1}, Case{5, 2, 1},
                   Case{5, 3, 2}, Case{5, 4, 3}, Case{5, 5, 3}, Case{5, 6, 3}, Case{4, 1, 1}, Case{4, 2, 1},
                   Case{4, 3, 2}, Case{4, 4, 2}, Case{3, 1, 1}, Case{3, 100, 1}, Case{0, 1, -1}})
        EXPECT_EQ(GameSettings::TableIndex(c.count, c.round), c.index) << c.count << " entries, round " << c.round;
}

TEST_F(GameSettingsTest, WakingSetsTheInstanceAndDestroyingClearsIt) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    // The static getters can be called with no instance and then return fixed fallbacks, here off
    // and 0.3; once one is loaded they return its values.
    EXPECT_FALSE(GameSettings::gameDefaultHapticState());
    EXPECT_FLOAT_EQ(GameSettings::hapticsIntensity(), 0.3f);
    GameSettings& s = Make();
    EXPECT_EQ(GameSettings::Instance(), &s);
    s.Load(ReadFixture("settings_tables.json"), "settings_tables.json");
    EXPECT_TRUE(GameSettings::gameDefaultHapticState());
    EXPECT_FLOAT_EQ(GameSettings::hapticsIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(GameSettings::hapticsSharpness(), 0.4f);
    world.Destroy(s.gameObject());
    // Destroying is followed by a step before the instance is read, so the check does not depend
    // on removal being immediate.
    world.Step(0.01);
    EXPECT_EQ(GameSettings::Instance(), nullptr);
}

TEST_F(GameSettingsTest, ANewInstanceHasTheDefaults) {
    GameSettings& s = Make();
    EXPECT_FLOAT_EQ(s.maxTimerDuration, 10.0f);
    EXPECT_FLOAT_EQ(s.minTimerDuration, 4.0f);
    // The change per round is negative, since the timer gets shorter from its maximum towards its
    // minimum as rounds pass.
    EXPECT_FLOAT_EQ(s.timerRoundDelta, -1.5f);
    EXPECT_FLOAT_EQ(s.changeForWrongWord, 0.2f);
    EXPECT_FLOAT_EQ(s.throwBombDuration, 0.5f);
    EXPECT_FLOAT_EQ(s.aiMinTypingDelay, 0.15f);
    EXPECT_FLOAT_EQ(s.aiMaxTypingDelay, 0.2f);
    EXPECT_FLOAT_EQ(s.roundStartDuration, 2.0f);
    EXPECT_EQ(s.playerStartDefaultIndex, 1);
    EXPECT_FLOAT_EQ(s.fixedTimerDuration, 6.0f);
}

TEST_F(GameSettingsTest, AbsentFieldsKeepTheDefaults) {
    GameSettings& s = Make();
    s.Load(ReadFixture("settings_minimal.json"), "settings_minimal.json");
    EXPECT_FLOAT_EQ(s.maxTimerDuration, 10.0f);
    ASSERT_EQ(s.aIRoundSettings.size(), 1u);
    // With a single entry every round picks index 0, so round 3 gets the same word lengths as
    // round 1.
    EXPECT_EQ(s.GetWordLengthForAI(nullptr, 3), glm::vec2(4, 7));
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        // Goes through rounds 1 to 4 in turn; all delays must lie within the default bounds of 0.1
        // and 0.9.
        const float d = s.GetRandomActionDelay(nullptr, 1 + i % 4);
        EXPECT_GE(d, 0.1f);
        EXPECT_LE(d, 0.9f);
    }
    // Ordinary play uses the plain field of 0.2, while a tournament takes its chance from a stage,
    // whose default is 0.75.
    EXPECT_FLOAT_EQ(s.GetChanceForWrongWord(nullptr), 0.2f);
    const ZorbelTournament t = Bracket(1);
    EXPECT_FLOAT_EQ(s.GetChanceForWrongWord(&t), 0.75f);
    EXPECT_EQ(s.GetAIScoreRange(&t), glm::vec2(15, 20));
}

TEST_F(GameSettingsTest, ReadsEveryFieldOfTheFile) {
    GameSettings& s = Make();
    s.Load(ReadFixture("settings_tables.json"), "settings_tables.json");
    EXPECT_FLOAT_EQ(s.maxTimerDuration, 12.0f);
    EXPECT_FLOAT_EQ(s.minTimerDuration, 3.5f);
    EXPECT_FLOAT_EQ(s.timerRoundDelta, -2.0f);
    EXPECT_FLOAT_EQ(s.throwBombDuration, 0.6f);
    EXPECT_FLOAT_EQ(s.roundStartDuration, 1.5f);
    EXPECT_EQ(s.playerStartDefaultIndex, 0);
    EXPECT_FLOAT_EQ(s.fixedTimerDuration, 5.0f);
    EXPECT_EQ(s.aIRoundSettings.size(), 5u);
    ASSERT_EQ(s.tournamentAISettings.size(), 4u);
    // Index 2 is the stage that the later tournament rounds use below; its four entries matter for
    // the picks made there.
    EXPECT_EQ(s.tournamentAISettings[2].tournamentRoundSettings.size(), 4u);
}

TEST_F(GameSettingsTest, OutsideTournamentsTheGamesRoundPicksTheEntryAndNeverTheFirstOrLast) {
    GameSettings& s = Make();
    s.Load(ReadFixture("settings_tables.json"), "settings_tables.json");
    // Five entries give indexes 1, 1, 2, 3, 3, 3 for rounds 1 to 6, so the first and last entries
    // of the file never show up here.
    const glm::vec2 expected[] = {{3, 4}, {3, 4}, {5, 6}, {7, 8}, {7, 8}, {7, 8}};
    for (int round = 1; round <= 6; ++round)
        EXPECT_EQ(s.GetWordLengthForAI(nullptr, round), expected[round - 1]) << "round " << round;
    for (int i = 0; i < 100; ++i) {
        // Round 3 picks index 2, whose delays run from 0.3 to 0.4. The draws are random, so the
        // bounds are checked and not single values.
        const float d = s.GetRandomActionDelay(nullptr, 3);
        EXPECT_GE(d, 0.3f);
        EXPECT_LE(d, 0.4f);
    }
}

TEST_F(GameSettingsTest, TheTournamentsRoundPicksTheStageAndTheGamesRoundTheEntryWithin) {
    GameSettings& s = Make();
    s.Load(ReadFixture("settings_tables.json"), "settings_tables.json");
    // Four stages for a bracket of 16: rounds 1 to 4 use stages 1, 1, 2, 2.
    const float chance[] = {0.6f, 0.6f, 0.4f, 0.4f};
    // The same rule of picking is applied twice, first to the stages by tournament round and then
    // to the entries of that stage by the game's round. Chance and score belong to the stage
    // itself, so they need only the first pick.
    const glm::vec2 scores[] = {{10, 12}, {10, 12}, {20, 25}, {20, 25}};
    for (int round = 1; round <= 4; ++round) {
        const ZorbelTournament t = Bracket(round);
        EXPECT_FLOAT_EQ(s.GetChanceForWrongWord(&t), chance[round - 1]) << "tournament round " << round;
        EXPECT_EQ(s.GetAIScoreRange(&t), scores[round - 1]) << "tournament round " << round;
    }
    const ZorbelTournament second = Bracket(2);  // stage 1 has two entries: always its first
    EXPECT_EQ(s.GetWordLengthForAI(&second, 1), glm::vec2(3, 3));
    EXPECT_EQ(s.GetWordLengthForAI(&second, 5), glm::vec2(3, 3));
    const ZorbelTournament semi = Bracket(3);  // stage 2 has four entries
    // Four entries leave indexes 1 and 2 in use: round 1 takes index 1, round 3 takes index 2, and
    // round 9 is held at index 2.
    EXPECT_EQ(s.GetWordLengthForAI(&semi, 1), glm::vec2(5, 6));
    EXPECT_EQ(s.GetWordLengthForAI(&semi, 3), glm::vec2(7, 8));
    EXPECT_EQ(s.GetWordLengthForAI(&semi, 9), glm::vec2(7, 8));
    // An exact delay is expected from a random draw, which holds only for an entry whose two
    // bounds are equal.
    EXPECT_FLOAT_EQ(s.GetRandomActionDelay(&semi, 2), 0.25f);
    // Outside a tournament the mistake chance is the plain field, whatever the tables hold.
    EXPECT_FLOAT_EQ(s.GetChanceForWrongWord(nullptr), 0.3f);
}

TEST_F(GameSettingsTest, TypingDelaysStayInTheirRange) {
    GameSettings& s = Make();
    Random::InitState(3);
    // Both start outside the range of 0.15 to 0.2, so the first draw replaces each of them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float d = s.GetRandomTypingDelay();
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    EXPECT_GE(lo, 0.15f);
    EXPECT_LE(hi, 0.2f);
    // The range is 0.05 wide and 0.002 of it is 4 percent, so 2000 even draws practically cannot
    // miss either end.
    EXPECT_LT(lo, 0.152f);  // both ends are reached, near enough
    EXPECT_GT(hi, 0.198f);
}

TEST_F(GameSettingsTest, AMissingRecordIsLoggedAndTheAIActsOnTheDefaults) {
    GameSettings& s = Make();  // built in code: no tables at all
    // The capture has to exist before the getters are called, because the error is logged during
    // the lookup.
    LogCapture log;
    const ZorbelTournament t = Bracket(2);
    const float d = s.GetRandomActionDelay(&t, 3);
    // The message gives the tournament's round and then the game's round; in ordinary play, as
    // further down, it holds the game's round alone.
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not get settings for 2 - 3"));
    EXPECT_GE(d, 0.1f);
    EXPECT_LE(d, 0.9f);
    EXPECT_EQ(s.GetWordLengthForAI(nullptr, 1), glm::vec2(4, 7));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not get settings for 1"));
    // A missing stage yields the same 0.75 and 15 to 20 as a stage left at its defaults.
    EXPECT_FLOAT_EQ(s.GetChanceForWrongWord(&t), 0.75f);
    EXPECT_EQ(s.GetAIScoreRange(&t), glm::vec2(15, 20));
}

struct Refusal {
    const char* fixture;
    const char* field;
    const char* expected;  // a fragment of what the message says was expected
};

// Needs no world, because reading is static and returns or throws without an instance.
class GameSettingsRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(GameSettingsRefusals, NameTheFileAndTheField) {
    const Refusal& r = GetParam();
    try {
        // The fixture's name is passed on as the file name, so the error can be compared with it
        // directly.
        GameSettings::Read(ReadFixture(r.fixture), r.fixture);
        FAIL() << "accepted " << r.fixture;
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), r.fixture);
        EXPECT_EQ(e.field(), r.field);
        EXPECT_NE(e.expected().find(r.expected), std::string::npos) << e.what();
        // File and field must stand together at one place in the message, separated by a colon and
        // a space.
        EXPECT_NE(std::string(e.what()).find(std::string(r.fixture) + ": " + r.field), std::string::npos);
    }
}

// The second case shows that nested tables are checked as well and that the path counts from 0. A
// misspelt key is refused instead of being ignored, which would leave the default in force
// unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GameSettingsRefusals,
    ::testing::Values(Refusal{"settings_empty_ai_table.json", "aIRoundSettings", "at least one entry"},
                      Refusal{"settings_empty_tournament_round.json", "tournamentAISettings[1].tournamentRoundSettings",
                              "at least one entry"},
                      Refusal{"settings_misspelt_field.json", "maxTimerDurration", "unknown"}));

struct InlineRefusal {
    const char* json;
    const char* field;
    const char* expected;
};

class GameSettingsValueRefusals : public ::testing::TestWithParam<InlineRefusal> {};

TEST_P(GameSettingsValueRefusals, NameTheField) {
    // Every case starts from a valid file and spoils one thing.
    nlohmann::json j = ReadFixture("settings_minimal.json");
    // A merge patch replaces arrays whole, merges objects key by key, and removes a key whose
    // value is null. That is why the case with a null aIRoundSettings is reported as missing and
    // not as a wrong type.
    j.merge_patch(nlohmann::json::parse(GetParam().json));
    try {
        GameSettings::Read(j, "main.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.field(), GetParam().field) << e.what();
        EXPECT_NE(e.expected().find(GetParam().expected), std::string::npos) << e.what();
    }
}

// Limits between two fields are checked against the value in force, even when it is a default. A
// maxWordLength of 3 fails against the default minimum of 4, and a minTimerDuration of 11 fails
// against a maximum of 10. The blame falls on the field that was changed. An empty object is a
// valid entry, so the bad one after it is reported at index 1.
INSTANTIATE_TEST_SUITE_P(
    Values, GameSettingsValueRefusals,
    ::testing::Values(
        InlineRefusal{R"({"maxTimerDuration": "ten"})", "maxTimerDuration", "a number, got a string"},
        InlineRefusal{R"({"maxTimerDuration": 0})", "maxTimerDuration", "above 0"},
        InlineRefusal{R"({"minTimerDuration": 11})", "minTimerDuration", "at most maxTimerDuration"},
        InlineRefusal{R"({"playerStartDefaultIndex": 1.5})", "playerStartDefaultIndex", "an integer"},
        InlineRefusal{R"({"playerStartDefaultIndex": -1})", "playerStartDefaultIndex", "at least 0"},
        InlineRefusal{R"({"defaultHapticState": 1})", "defaultHapticState", "true or false"},
        InlineRefusal{R"({"changeForWrongWord": 1.5})", "changeForWrongWord", "from 0 to 1"},
        InlineRefusal{R"({"aiMaxTypingDelay": 0.1})", "aiMaxTypingDelay", "at least aiMinTypingDelay"},
        InlineRefusal{R"({"aIRoundSettings": {}})", "aIRoundSettings", "an array"},
        InlineRefusal{R"({"aIRoundSettings": null})", "aIRoundSettings", "missing"},
        InlineRefusal{R"({"aIRoundSettings": [3]})", "aIRoundSettings[0]", "an object"},
        InlineRefusal{R"({"aIRoundSettings": [{"minWordLength": 1}]})", "aIRoundSettings[0].minWordLength",
                      "at least 2"},
        InlineRefusal{R"({"aIRoundSettings": [{}, {"maxWordLength": 3}]})", "aIRoundSettings[1].maxWordLength",
                      "at least minWordLength"},
        InlineRefusal{R"({"aIRoundSettings": [{"maxWaitPercentage": 0.05}]})",
                      "aIRoundSettings[0].maxWaitPercentage", "at least minWaitPercentage"},
        InlineRefusal{R"({"tournamentAISettings": []})", "tournamentAISettings", "at least one entry"},
        InlineRefusal{R"({"tournamentAISettings": [{}]})", "tournamentAISettings[0].tournamentRoundSettings",
                      "missing"},
        InlineRefusal{R"({"tournamentAISettings": [{"maxRoundScore": 3, "tournamentRoundSettings": [{}]}]})",
                      "tournamentAISettings[0].maxRoundScore", "at least minRoundScore"},
        InlineRefusal{R"({"tournamentAISettings": [{"mistake": 0.5, "tournamentRoundSettings": [{}]}]})",
                      "tournamentAISettings[0].mistake", "unknown"}));

TEST_F(GameSettingsTest, ARefusedFileChangesNothing) {
    GameSettings& s = Make();
    s.Load(ReadFixture("settings_tables.json"), "settings_tables.json");
    // The values loaded first must survive: the timer stays at 12, neither returning to the
    // default of 10 nor taking anything from the refused file.
    EXPECT_THROW(s.Load(ReadFixture("settings_empty_ai_table.json"), "settings_empty_ai_table.json"), LayoutError);
    EXPECT_FLOAT_EQ(s.maxTimerDuration, 12.0f);
    EXPECT_EQ(s.aIRoundSettings.size(), 5u);
}

}  // namespace
}  // namespace zorbel

namespace zorbel {
namespace {

TEST(GameSettingsReadTest, AnObjectInsideALargerFileIsNamedByItsPath) {
    // The nested braces build an object with one key, so the settings sit one level down as they
    // would in a scene file.
    nlohmann::json scene = {{"gameSettings", ReadFixture("settings_empty_tournament_round.json")}};
    try {
        // The third argument is put in front of every field path; without it the path starts at
        // the settings object itself.
        GameSettings::Read(scene["gameSettings"], "scenes/main.json", "gameSettings");
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.field(), "gameSettings.tournamentAISettings[1].tournamentRoundSettings");
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the file and the full path.
        EXPECT_EQ(std::string(e.what()).rfind("scenes/main.json: gameSettings.tournamentAISettings[1]", 0), 0u);
    }
}

}  // namespace
}  // namespace zorbel
