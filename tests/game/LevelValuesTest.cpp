/*
 * Checks how a level's JSON becomes values on a Zorbel component, and which levels are refused.
 * LevelValues::Read parses and validates without needing a world; Apply then copies the result
 * onto a component, adding the arrangement the level asks for. Opponent values travel on as an
 * aiSettings pointer, which the callers hand to the GameSettings readers, while turn lengths are
 * merged with the main scene's by turnLengths. A refused level throws a LayoutError that carries
 * the file and the field.
 */
#include "game/LevelValues.hpp"

#include "game/CirclePlayerArrangement.hpp"
#include "game/GameSettings.hpp"
#include "game/support/JsonFixture.hpp"
#include "game/ZorbelTournament.hpp"
#include "game/LayoutError.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

// The path is relative, so the tests must run from the directory that contains tests/. If the file
// cannot be opened the parser meets empty input and throws, which fails the test.
nlohmann::json Fixture(const std::string& name) {
    std::ifstream in("tests/game/fixtures/" + name);
    return nlohmann::json::parse(in);
}

// Two components in one world take one level each, which shows that Apply writes only to the
// component it is given: the table keeps its circle and the cup gets its line.
TEST(LevelValuesTest, ReadsAndAppliesATableAndATournament) {
    World world;
    const LevelValues table = LevelValues::Read(Fixture("level_table5.json"), "level_table5.json");
    Zorbel& z = world.CreateObject("Level").AddComponent<Zorbel>();
    table.Apply(z);
    EXPECT_FALSE(z.isTournament);
    EXPECT_EQ(z.playerCount, 5);
    // GetArrangement returns the base type, so the cast is what proves which arrangement Apply
    // added.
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
    // Each row breaks one rule. For example, a plain table of 4 is refused at playerCount, a
    // tournament of 5 at tournamentPlayerCount, and a tournament whose single match seats 5 at
    // playerCount. An arrangement that is present but disabled counts as none, so it is reported
    // under the same name as a missing one.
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
            // ADD_FAILURE records the miss and carries on, so one accepted level does not hide the
            // results of the rows after it.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "level_3.json");
            // The name only has to occur within the reported field, so a longer path that contains
            // it passes as well.
            EXPECT_NE(e.field().find(c.field), std::string::npos) << e.what();
            EXPECT_FALSE(e.expected().empty());
        }
    }
}

// A level's own opponent values replace the main scene's for that level
// only, table by table: what it leaves out stays the main scene's.
TEST(LevelValuesTest, ALevelsOwnOpponentValuesStandInForTheMainScenesOnThatLevel) {
    World world;
    GameSettings& main = world.CreateObject("settings").AddComponent<GameSettings>();
    main.Load(ReadFixture("settings_tables.json"), "settings_tables.json");

    // The smallest and largest wait are equal here, so the randomly drawn delay has one possible
    // value, 0.9, and can be compared directly.
    const LevelValues table = LevelValues::Read(nlohmann::json::parse(R"({
        "isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
        "changeForWrongWord": 0.9,
        "aIRoundSettings": [ { "minWaitPercentage": 0.9, "maxWaitPercentage": 0.9, "minWordLength": 8, "maxWordLength": 9 } ] })"),
                                                "level_own.json");
    Zorbel& z = world.CreateObject("Level").AddComponent<Zorbel>();
    table.Apply(z);
    ASSERT_NE(z.aiSettings, nullptr);
    // The level's table has a single entry, and it has to serve the first round as well as rounds
    // far past the end of the table.
    for (int round : {1, 4, 9}) {
        // The null first argument means there is no tournament, and the last one carries the
        // level's own values. Leaving the last one out, as further down, reads the main scene's
        // table.
        EXPECT_EQ(main.GetWordLengthForAI(nullptr, round, z.aiSettings.get()), glm::vec2(8, 9));
        EXPECT_FLOAT_EQ(main.GetRandomActionDelay(nullptr, round, z.aiSettings.get()), 0.9f);
    }
    EXPECT_FLOAT_EQ(main.GetChanceForWrongWord(nullptr, z.aiSettings.get()), 0.9f);
    // Another level, and the main scene's own readers, still see the main scene's table.
    EXPECT_EQ(main.GetWordLengthForAI(nullptr, 1), glm::vec2(3, 4));
    const LevelValues plain = LevelValues::Read(Fixture("level_table5.json"), "level_table5.json");
    // A level without opponent values leaves the pointer null instead of pointing at an empty set,
    // and that is what sends the readers to the main scene's table.
    EXPECT_EQ(plain.aiSettings, nullptr);

    const LevelValues cup = LevelValues::Read(nlohmann::json::parse(R"({
        "isTournament": true, "playerCount": 2, "tournamentPlayerCount": 4, "line": {},
        "tournamentAISettings": [ { "mistakeChance": 0.05, "minRoundScore": 50, "maxRoundScore": 60,
            "tournamentRoundSettings": [ { "minWaitPercentage": 0.1, "maxWaitPercentage": 0.2, "minWordLength": 6, "maxWordLength": 6 } ] } ] })"),
                                              "level_cup.json");
    Zorbel& t = world.CreateObject("Cup").AddComponent<Zorbel>();
    cup.Apply(t);
    std::vector<PlayerDetailsPtr> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(std::make_shared<PlayerDetails>());
        // Only index 1 is human. Four participants make two matches, so one match includes the
        // human and the other is between two computer opponents.
        players.back()->isAi = i != 1;
    }
    ZorbelTournament bracket(players, true);
    // The bracket needs the pointer itself, because AdvancePlayers takes no settings argument and
    // still has to draw scores from the level's range.
    bracket.aiSettings = t.aiSettings;
    // One tournament entry with one round entry must cover both stages of a bracket of four, and
    // also round 3 of a match.
    for (int stage : {1, 2}) {
        bracket.roundNumber = stage;
        EXPECT_FLOAT_EQ(main.GetChanceForWrongWord(&bracket, t.aiSettings.get()), 0.05f);
        EXPECT_EQ(main.GetAIScoreRange(&bracket, t.aiSettings.get()), glm::vec2(50, 60));
        EXPECT_EQ(main.GetWordLengthForAI(&bracket, 3, t.aiSettings.get()), glm::vec2(6, 6));
    }
    // The made-up scores of the other matches come from the level's range too.
    bracket.roundNumber = 1;
    bracket.AdvancePlayers(true);
    int scored = 0;
    for (const PlayerDetailsPtr& p : bracket.startingPlayers()) {
        // Passes over the human and whoever was given no score, which leaves just the participants
        // with a made-up score.
        if (!p->isAi || p->currentScore == 0) continue;
        ++scored;
        EXPECT_GE(p->currentScore, 50);
    }
    EXPECT_EQ(scored, 1);  // the winner of the match between two computer opponents
}

// A level's shortest word and turn lengths are its own where it gives them and
// the main scene's (and the rule's named default) where it does not.
TEST(LevelValuesTest, ALevelsShortestWordAndTurnLengthsStandInForTheMainScenes) {
    World world;
    GameSettings& main = world.CreateObject("settings").AddComponent<GameSettings>();
    // The four values differ from each other and from the level's, so each result below shows
    // which source it came from.
    main.maxTimerDuration = 10;
    main.minTimerDuration = 4;
    main.timerRoundDelta = -1.5f;
    main.fixedTimerDuration = 5;
    const LevelValues own = LevelValues::Read(nlohmann::json::parse(R"({
        "isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
        "minimumWordLength": 4, "maxTimerDuration": 3, "fixedTimerDuration": 4.5 })"),
                                              "level_own.json");
    Zorbel& z = world.CreateObject("Level").AddComponent<Zorbel>();
    own.Apply(z);
    EXPECT_EQ(z.minimumWordLength, 4);
    const TurnLengths lengths = z.turnLengths();
    EXPECT_FLOAT_EQ(lengths.maxTimerDuration, 3);
    // The main scene's shortest turn (4 s) is longer than this level's longest: the longest wins.
    EXPECT_FLOAT_EQ(lengths.minTimerDuration, 3);
    // The level gives no delta, so the main scene's -1.5 comes through even though the level
    // replaces other lengths beside it.
    EXPECT_FLOAT_EQ(lengths.timerRoundDelta, -1.5f);
    EXPECT_FLOAT_EQ(lengths.fixedTimerDuration, 4.5f);

    const LevelValues plain = LevelValues::Read(Fixture("level_table5.json"), "level_table5.json");
    Zorbel& p = world.CreateObject("Plain").AddComponent<Zorbel>();
    plain.Apply(p);
    // The shortest word falls back to the rule's constant, not to a GameSettings field as the turn
    // lengths do.
    EXPECT_EQ(p.minimumWordLength, MinimumWordLengthRule::defaultMinLength);
    EXPECT_FLOAT_EQ(p.turnLengths().maxTimerDuration, 10);
    EXPECT_FLOAT_EQ(p.turnLengths().minTimerDuration, 4);
    EXPECT_FLOAT_EQ(p.turnLengths().fixedTimerDuration, 5);
}

TEST(LevelValuesTest, RefusesOpponentValuesTheLevelWouldNeverReadOrCouldNotActOn) {
    // The fragments leave out the outer braces so that a row can append its own fields. Both are
    // playable as they stand, which leaves the appended part as the only reason for a refusal.
    const std::string table = R"("isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {})";
    const std::string cup = R"("isTournament": true, "playerCount": 2, "tournamentPlayerCount": 4, "line": {})";
    const std::string round = R"({ "minWaitPercentage": 0.2, "maxWaitPercentage": 0.5, "minWordLength": 3, "maxWordLength": 5 })";
    struct Case {
        std::string json;
        const char* field;
    };
    // A table refuses tournament values and a cup refuses table values, since neither would read
    // the other's. Present but empty lists are refused too. For pairs the error falls on the later
    // bound: a wait from 0.6 to 0.5 is reported at maxWaitPercentage, while a shortest turn of 7
    // against a longest of 6 is reported at minTimerDuration.
    const Case cases[] = {
        {"{" + cup + R"(, "aIRoundSettings": [)" + round + "]}", "aIRoundSettings"},
        {"{" + cup + R"(, "changeForWrongWord": 0.5})", "changeForWrongWord"},
        {"{" + table + R"(, "tournamentAISettings": [{ "tournamentRoundSettings": [)" + round + "]}]}",
         "tournamentAISettings"},
        {"{" + table + R"(, "aIRoundSettings": []})", "aIRoundSettings"},
        {"{" + table + R"(, "changeForWrongWord": 1.5})", "changeForWrongWord"},
        {"{" + table + R"(, "aIRoundSettings": [{ "minWaitPercentage": 0.6, "maxWaitPercentage": 0.5 }]})",
         "aIRoundSettings[0].maxWaitPercentage"},
        {"{" + cup + R"(, "tournamentAISettings": []})", "tournamentAISettings"},
        {"{" + cup + R"(, "tournamentAISettings": [{ "mistakeChance": 0.5, "tournamentRoundSettings": [] }]})",
         "tournamentAISettings[0].tournamentRoundSettings"},
        // Words of four letters or more, and a computer told to look for three.
        {"{" + table + R"(, "minimumWordLength": 4, "aIRoundSettings": [)" + round + "]}", "aIRoundSettings"},
        {"{" + cup + R"(, "minimumWordLength": 5, "tournamentAISettings": [{ "tournamentRoundSettings": [)" + round +
             "]}]}",
         "tournamentAISettings"},
        {"{" + table + R"(, "minimumWordLength": 1})", "minimumWordLength"},
        {"{" + table + R"(, "minimumWordLength": 7})", "minimumWordLength"},
        {"{" + table + R"(, "minimumWordLength": "4"})", "minimumWordLength"},
        // Turns longer than the timer bar's scale (the main scene's 10 s), empty, or upside down.
        {"{" + table + R"(, "maxTimerDuration": 12})", "maxTimerDuration"},
        {"{" + table + R"(, "fixedTimerDuration": 0})", "fixedTimerDuration"},
        {"{" + table + R"(, "minTimerDuration": -1})", "minTimerDuration"},
        {"{" + table + R"(, "maxTimerDuration": 6, "minTimerDuration": 7})", "minTimerDuration"},
        {"{" + table + R"(, "timerRoundDelta": -40})", "timerRoundDelta"},
    };
    for (const Case& c : cases) {
        try {
            LevelValues::Read(nlohmann::json::parse(c.json), "level_4.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "level_4.json");
            // The whole path has to match here, including the index in a name such as
            // aIRoundSettings[0].maxWaitPercentage.
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

}  // namespace
}  // namespace zorbel
