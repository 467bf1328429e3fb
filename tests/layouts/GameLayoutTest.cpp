/*
 * Checks how scene files are turned into a GameLayout, and how the shipped scenes run once that
 * layout is handed to a World. The first group of tests starts from a small valid set of files,
 * spoils one thing and expects a LayoutError that names the file, the field and what was expected.
 * The fixture tests load the embedded files, store a level number, load the main scene and step
 * simulated time until the level's controller is wired to it. Names in FakeNames, the Files data
 * path and the CameraSwitcher instance are shared by the whole process, so the tests that change
 * names or the data path put them back.
 */
#include "layouts/GameLayout.hpp"

#include "layouts/LevelContainer.hpp"
#include "flow/LevelLoader.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "screens/BombTimer.hpp"
#include "game/CirclePlayerArrangement.hpp"
#include "game/FakeNames.hpp"
#include "game/LayoutError.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "screens/RoundStartLabel.hpp"
#include "screens/WordRuleLabel.hpp"
#include "game/Zorbel.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Printable.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/KeyboardInput.hpp"
#include "players/SpeechBubble.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/UILevelProgressBar.hpp"
#include "screens/UIManager.hpp"
#include "layouts/SceneFiles.hpp"
#include "words/WordListTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace zorbel {
namespace {

// The smallest set of scene files the game accepts: a build list, a main scene, one table level.
std::map<std::string, std::string> GoodFiles() {
    // The keys are scene names without ".json", while a LayoutError reports them with it. The map
    // is returned by value, so a test can spoil its own copy without touching the next test's
    // files. Several tests replace pieces of this text by exact match, so a change in its spacing
    // can stop them from finding their place.
    return {
        {"build", R"({"scenes": ["main", "table"]})"},
        {"main", R"({
            "gameSettings": {
              "aIRoundSettings": [{"minWordLength": 3, "maxWordLength": 4}],
              "tournamentAISettings": [{"tournamentRoundSettings": [{"minWordLength": 3}]}]},
            "fakeFlags": {"sprites": ["flags/a"]},
            "playerColors": {"playerColor": {"baseColor": "#ffffff", "shadowColor": "#000000"},
                             "aiColors": [{"baseColor": "#ff0000", "shadowColor": "#800000"}],
                             "playerModel": "models/player", "enemyModels": ["models/robot"]}})"},
        {"table", R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {}})"},
    };
}

TEST(GameLayoutTest, RefusesABadFileNamingTheFileTheFieldAndWhatWasExpected) {
    // `scene` is the file whose text is replaced and `file` is the one the error must name. They
    // differ when the build list is well formed but names a scene that isn't there: the text goes
    // into "build" and the blame falls on "nowhere.json".
    struct Case {
        const char* scene;
        std::string text;
        const char* file;
        const char* field;
        const char* expected;
    };
    // Indexes in a field path count from 0, so in ["main", "table", "table"] the repeat is
    // reported as scenes[2]. A demo or daily scene must exist and must stay out of "scenes", which
    // is why naming "table" there is refused although that file is good.
    const Case cases[] = {
        {"build", R"({"levels": ["main", "table"]})", "build.json", "scenes", "(the field is missing)"},
        {"build", R"({"scenes": ["main"]})", "build.json", "scenes", "the main scene and at least one level"},
        {"build", R"({"scenes": ["main", "../../etc/passwd"]})", "build.json", "scenes[1]", "lower-case letters"},
        {"build", R"({"scenes": ["main", "table", "table"]})", "build.json", "scenes[2]", "not already in the list"},
        {"build", R"({"scenes": ["main", "nowhere"]})", "nowhere.json", "", "none was found"},
        {"build", R"({"scenes": ["main", "table"], "demo": "table"})", "build.json", "demo", "not in \"scenes\""},
        {"build", R"({"scenes": ["main", "table"], "demo": "main"})", "build.json", "demo", "not in \"scenes\""},
        {"build", R"({"scenes": ["main", "table"], "demo": "nowhere"})", "nowhere.json", "", "none was found"},
        {"build", R"({"scenes": ["main", "table"], "daily": "table"})", "build.json", "daily", "not in \"scenes\""},
        {"build", R"({"scenes": ["main", "table"], "daily": "Day"})", "build.json", "daily", "lower-case letters"},
        {"build", R"({"scenes": ["main", "table"], "daily": "nowhere"})", "nowhere.json", "", "none was found"},
        {"table", R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
                      "cpiVideoController": {"fixedTurnDuration": 0}})", "table.json",
         "cpiVideoController.fixedTurnDuration", "above 0"},
        {"main", R"({"fakeFlags": {"sprites": ["a"]}})", "main.json", "gameSettings", "(the field is missing)"},
        {"table", R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
                      "fixedTimr": true})", "table.json", "fixedTimr", ""},
        {"table", R"({"isTournament": "no", "playerCount": 3, "tournamentPlayerCount": 3, "circle": {}})",
         "table.json", "isTournament", "true or false"},
        {"table", R"({"playerCount": 3, "tournamentPlayerCount": 3, "circle": {}})", "table.json", "isTournament",
         "(it is missing)"},
        {"table", R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3,
                      "circle": {"circleArc": "wide"}})", "table.json", "circle.circleArc", "a number"},
        {"table", R"({"isTournament": true, "playerCount": 2, "tournamentPlayerCount": 6, "line": {}})",
         "table.json", "tournamentPlayerCount", ""},
        {"table", R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3)", "table.json", "",
         "JSON text"},
    };
    for (const Case& c : cases) {
        // A fresh valid set for each case, so the one replaced file is the only possible cause of
        // the refusal.
        auto files = GoodFiles();
        files[c.scene] = c.text;
        try {
            GameLayout::Load(SceneFiles::InMemory(files));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LayoutError& e) {
            // File and field are compared whole, but the expected text only has to contain the
            // given words, so the rest of the sentence may be reworded without breaking the table.
            EXPECT_EQ(e.file(), c.file) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Numbers no double holds, whole numbers no int holds, and counts or lengths far past
// what a game can run on: each is refused with the field's full path and what fits.
TEST(GameLayoutTest, RefusesNumbersOutOfRangeNamingTheFieldAndTheRange) {
    // `from` is a piece of the valid text and `to` is what takes its place, so a case shows only
    // the number it changes and the rest of the file stays valid.
    struct Case {
        const char* scene;
        const char* from;
        const char* to;
        const char* field;
        const char* expected;
    };
    const char* level = R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {}})";
    // 1e400 is past the largest double, while 1e300 is a good double that no int can hold, so the
    // two fail with different messages. The 2e400 case hides the number in an unknown field "x"
    // and still expects the full path with x[1], the second element. Both player counts are
    // changed together in the participant cases, and the error is expected on
    // tournamentPlayerCount. An index of 16 is the first one past the range 0 to 15.
    const Case cases[] = {
        {"table", "\"playerCount\": 3", "\"playerCount\": 1e400", "playerCount", "range of a double, got 1e400"},
        {"main", "\"maxWordLength\": 4", "\"maxWordLength\": -1e999", "gameSettings.aIRoundSettings[0].maxWordLength",
         "range of a double"},
        {"main", "\"tournamentRoundSettings\": [{", "\"tournamentRoundSettings\": [{\"x\": [1, 2e400], ",
         "gameSettings.tournamentAISettings[0].tournamentRoundSettings[0].x[1]", "range of a double"},
        {"table", "\"playerCount\": 3", "\"playerCount\": 1e300", "playerCount", "an integer that fits an int"},
        {"table", "\"playerCount\": 3, \"tournamentPlayerCount\": 3",
         "\"playerCount\": 2147483647, \"tournamentPlayerCount\": 2147483647", "tournamentPlayerCount",
         "from 2 to 16 participants"},
        {"table", "\"playerCount\": 3, \"tournamentPlayerCount\": 3",
         "\"playerCount\": 17, \"tournamentPlayerCount\": 17", "tournamentPlayerCount", "from 2 to 16"},
        {"main", "\"gameSettings\": {", "\"gameSettings\": {\"maxTimerDuration\": 1e6, ", "gameSettings.maxTimerDuration",
         "at most 600"},
        {"main", "\"gameSettings\": {", "\"gameSettings\": {\"timerRoundDelta\": -1e9, ", "gameSettings.timerRoundDelta",
         "from -600 to 600"},
        {"main", "\"gameSettings\": {", "\"gameSettings\": {\"roundStartDuration\": 3600, ",
         "gameSettings.roundStartDuration", "at most 60"},
        {"main", "\"gameSettings\": {", "\"gameSettings\": {\"aiMaxTypingDelay\": 1e30, ", "gameSettings.aiMaxTypingDelay",
         "at most 60"},
        {"main", "\"gameSettings\": {", "\"gameSettings\": {\"playerStartDefaultIndex\": 16, ",
         "gameSettings.playerStartDefaultIndex", "from 0 to 15"},
    };
    for (const Case& c : cases) {
        auto files = GoodFiles();
        files["table"] = level;
        // A reference, so the replacement below edits the text inside the map that is handed to
        // Load.
        std::string& text = files[c.scene];
        // Only the first match is replaced. For "playerCount" the opening quote and small p belong
        // to the search text, so it can't match inside "tournamentPlayerCount".
        const auto at = text.find(c.from);
        // Stops the test when the valid text no longer holds the snippet; replacing at npos would
        // throw std::out_of_range and hide which case had gone stale.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            GameLayout::Load(SceneFiles::InMemory(files));
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), std::string(c.scene) + ".json") << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
    }
}

// 150,000 nested brackets in a level file of 300 KB parsed, then overflowed the stack when
// the level's values were copied: the game and `zorbel balance` died of SIGSEGV.
TEST(GameLayoutTest, RefusesNestingPastAFewLevelsNamingTheFile) {
    // One level past the limit finds an off-by-one error, and 150000 shows that the refusal comes
    // before anything recurses that deep.
    const int depths[] = {SceneFiles::kMaxNesting + 1, 150000};
    for (int depth : depths) {
        SCOPED_TRACE(depth);
        auto files = GoodFiles();
        // The outer object is the first level, so depth - 1 brackets bring the total to exactly
        // `depth`: 32 brackets inside the object make 33 levels, one more than the 32 in the
        // message.
        files["table"] = R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
                            "line": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
        try {
            GameLayout::Load(SceneFiles::InMemory(files));
            ADD_FAILURE() << "accepted";
        } catch (const LayoutError& e) {
            EXPECT_STREQ(e.what(), "table.json: nests objects and arrays more than 32 deep");
        }
    }
    auto files = GoodFiles();
    // Two objects and 30 arrays make 32 levels, exactly the limit. The file may still be refused
    // for what it holds, so a LayoutError is accepted here as long as it doesn't complain about
    // depth.
    files["table"] = R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
                        "cpiVideoController": {"x": )" + std::string(30, '[') + std::string(30, ']') + "}}";
    try {
        GameLayout::Load(SceneFiles::InMemory(files));
    } catch (const LayoutError& e) {
        EXPECT_EQ(std::string(e.what()).find("deep"), std::string::npos) << "32 levels are read: " << e.what();
    }
}

// A field name or a string value of a scene file is quoted in the message, which goes to
// a terminal: an ESC or a BEL in it retitled and cleared the player's terminal.
TEST(GameLayoutTest, AMessageQuotesTheFilesTextWithoutItsControlCharacters) {
    auto files = GoodFiles();
    files["table"] = R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {},
                        "\u001b]0;owned\u0007\u001b[2J": true})";
    try {
        GameLayout::Load(SceneFiles::InMemory(files));
        ADD_FAILURE() << "accepted";
    } catch (const LayoutError& e) {
        // field() keeps the raw bytes so that code can compare it with the file, while what()
        // spells each control byte out as visible text such as \x1b. Escaping belongs to the
        // message alone.
        EXPECT_EQ(e.field(), "\x1b]0;owned\x07\x1b[2J") << "as the file holds it";
        const std::string message = e.what();
        EXPECT_NE(message.find("\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << message;
        EXPECT_TRUE(IsPrintable(message)) << message;
    }
}

TEST(GameLayoutTest, ReadingAFileChangesNoNamesUntilTheMainSceneIsBuilt) {
    // The names are static state shared with the other tests, so the test starts from the defaults
    // and returns to them at its end. The checks between are EXPECTs, which carry on after a
    // failure and so still reach the last reset.
    FakeNames::ResetToDefaults();
    auto files = GoodFiles();
    auto main = nlohmann::json::parse(files["main"]);
    // As many names as the built-in list has, each a different single word: Zora0, Zora1 and so
    // on.
    std::vector<std::string> zoras(FakeNames::kFemaleNameCount);
    for (std::size_t i = 0; i < zoras.size(); ++i) zoras[i] = "Zora" + std::to_string(i);
    main["fakeNames"] = {{"femaleNames", zoras}};
    files["main"] = main.dump();
    GameLayout layout = GameLayout::Load(SceneFiles::InMemory(files));
    EXPECT_NE(FakeNames::femaleNames(), zoras);
    std::vector<std::string> bad = zoras;
    // Only entry 3 differs from the accepted list, so the space in it is what causes the refusal.
    bad[3] = "two words";
    main["fakeNames"] = {{"femaleNames", bad}};
    files["main"] = main.dump();
    EXPECT_THROW(GameLayout::Load(SceneFiles::InMemory(files)), LayoutError);
    EXPECT_NE(FakeNames::femaleNames(), bad);
    // `layout` was loaded before the bad file and still carries the good names; the refused load
    // in between changed neither it nor the current names. ApplyNames is the step that puts them
    // in force.
    layout.main().ApplyNames();
    EXPECT_EQ(FakeNames::femaleNames(), zoras);
    FakeNames::ResetToDefaults();
}

// The game's own scene files, built on the headless engine with the real word files.
class BuiltInScenesTest : public ::testing::Test {
protected:
    // The data path points into the temporary folder for the length of one test. TearDown runs
    // before the fixture's members are destroyed, so the path is changed back while the folder
    // still exists.
    void SetUp() override { Files::SetDataPath(folder.path()); }
    void TearDown() override { Files::SetDataPath({}); }

    // Stores the level number before the main scene, index 0, is loaded, then steps up to 120
    // frames of 1/60 s, two simulated seconds, and stops as soon as a level is wired. It reports
    // nothing when that time runs out, so callers must check Wired() before they use it.
    void Boot(int storedLevel) {
        store.SetInt(LevelLoader::currentLevelPPKey, storedLevel);
        world.UseStore(store);
        world.scenes().SetBuildList(layout.BuildList());
        world.scenes().LoadScene(0);
        for (int i = 0; i < 120 && !Wired(); ++i) world.Step(1.0 / 60);
    }
    // Null both while the main scene has no SetLevelReferences yet and while that object has no
    // controller, so it serves as the wait condition in Boot as well as the way to reach the
    // level.
    Zorbel* Wired() const {
        auto* references = world.FindObjectOfType<SetLevelReferences>();
        return references ? references->controller() : nullptr;
    }

    // Members are built in this order and destroyed in reverse: the log capture covers the others
    // from start to end, and the world goes first, while the store and the layout it was set up
    // with are still alive.
    LogCapture log;
    testing::TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
};

TEST_F(BuiltInScenesTest, TheLevelsMakeAGameThatGrowsHarder) {
    // A set, so several levels may share a tournament size, but a size other than 4, 8 or 16, or
    // one of these gone missing, fails the comparison below.
    std::set<int> tournaments;
    bool table = false, fixed = false;
    for (const LevelLayout& level : layout.levels()) {
        if (level.values.isTournament) tournaments.insert(level.values.tournamentPlayerCount);
        table |= !level.values.isTournament && level.values.playerCount >= 3 && level.values.playerCount <= 5;
        fixed |= level.values.fixedTimer;
    }
    EXPECT_TRUE(table);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(tournaments, (std::set<int>{4, 8, 16}));
    const auto& rounds = layout.main().gameSettings.tournamentAISettings;
    ASSERT_GE(rounds.size(), 4u);
    // Starts at 1 so that each entry has one before it. Both comparisons are strict: two
    // neighbouring entries with equal values fail, so every step must get harder in both ways.
    for (std::size_t i = 1; i < rounds.size(); ++i) {
        EXPECT_LT(rounds[i].mistakeChance, rounds[i - 1].mistakeChance) << i;
        EXPECT_GT(rounds[i].minRoundScore, rounds[i - 1].minRoundScore) << i;
    }
}

// The day's table is the same for every player only when its letters are drawn from the day's deal.
TEST(GameLayoutTest, TheDaysTableIsADrawnTableGameOutsideTheRotation) {
    const GameLayout shipped = GameLayout::Load(SceneFiles::Embedded());
    ASSERT_NE(shipped.daily(), nullptr);
    const auto names = shipped.sceneNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), shipped.daily()->name), names.end()) << "outside the rotation";
    const auto list = shipped.DailyBuildList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name, shipped.daily()->name);

    // Each day file is complete except for one forbidden choice: the first is a tournament, the
    // second turns random letters off. The error must name that very field. Both literals decay to
    // const char* in the pair, so texts of different length fit in one list.
    for (const auto& [text, field] : {std::pair{R"({"isTournament": true, "playerCount": 2, "tournamentPlayerCount": 4, "line": {}})", "isTournament"},
                                      std::pair{R"({"isTournament": false, "playerCount": 3, "tournamentPlayerCount": 3, "circle": {}, "useRandomLetter": false})", "useRandomLetter"}}) {
        auto files = GoodFiles();
        files["build"] = R"({"scenes": ["main", "table"], "daily": "day"})";
        files["day"] = text;
        try {
            GameLayout::Load(SceneFiles::InMemory(files));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "day.json");
            EXPECT_EQ(e.field(), field);
        }
    }
    // A build list without "daily" is valid in itself; asking for the day's list is what must
    // throw, so a caller never gets a list with no day level in it.
    EXPECT_THROW(GameLayout::Load(SceneFiles::InMemory(GoodFiles())).DailyBuildList(), LayoutError);
}

TEST(GameLayoutTest, TheDemoLevelPlaysAloneAndOnlyWithItsScript) {
    const GameLayout shipped = GameLayout::Load(SceneFiles::Embedded());
    ASSERT_NE(shipped.demo(), nullptr);
    const auto names = shipped.sceneNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), shipped.demo()->name), names.end()) << "outside the rotation";
    // The level must carry its demo data as well as being listed as the demo, since a script is
    // what drives it.
    ASSERT_TRUE(shipped.demo()->demo);
    const auto demoList = shipped.DemoBuildList();
    ASSERT_EQ(demoList.size(), 2u);
    EXPECT_EQ(demoList[0].name, names.front());
    EXPECT_EQ(demoList[1].name, shipped.demo()->name);

    auto files = GoodFiles();
    files["build"] = R"({"scenes": ["main", "table"], "demo": "rec"})";
    // A copy of the plain table level, good enough for the rotation but with no
    // "cpiVideoController", so it is refused only because it is used as the demo.
    files["rec"] = files["table"];
    try {
        GameLayout::Load(SceneFiles::InMemory(files));
        ADD_FAILURE() << "a demo level without its script";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), "rec.json");
        EXPECT_EQ(e.field(), "cpiVideoController");
    }
    // Both the file and the "demo" entry go, which leaves a valid game without a demo. Its
    // DemoBuildList must throw, as DailyBuildList does without a day level.
    files.erase("rec");
    files["build"] = R"({"scenes": ["main", "table"]})";
    EXPECT_THROW(GameLayout::Load(SceneFiles::InMemory(files)).DemoBuildList(), LayoutError);
}

TEST_F(BuiltInScenesTest, TheOpponentsNamesComeRoundAfterFortyOne) {
    Boot(1);
    ASSERT_NE(Wired(), nullptr);
    // Wherever the level's roster left the order, the next 41 draws are 41 names and the 42nd repeats.
    std::vector<std::string> drawn;
    for (int i = 0; i < 42; ++i) drawn.push_back(FakeNames::GetRandomFemaleName());
    // Leaves out the last draw: the first 41 must all differ, and draw 42 must then equal draw 1.
    // Together they show a fixed cycle, where independent random picks would repeat sooner.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end() - 1).size(), 41u);
    EXPECT_EQ(drawn.back(), drawn.front());
}

TEST_F(BuiltInScenesTest, EveryLevelLoadsAndIsWiredToTheMainScene) {
    for (int level = 1; level <= static_cast<int>(layout.levels().size()); ++level) {
        // A new world and store for each level, so no object or saved number from the level before
        // can satisfy a check.
        World w;
        MemoryStore s;
        s.SetInt(LevelLoader::currentLevelPPKey, level);
        w.UseStore(s);
        w.scenes().SetBuildList(layout.BuildList());
        w.scenes().LoadScene(0);
        w.Advance(1.0);
        auto* references = w.FindObjectOfType<SetLevelReferences>();
        ASSERT_NE(references, nullptr);
        Zorbel* controller = references->controller();
        ASSERT_NE(controller, nullptr) << "level " << level;
        // Stored level numbers count from 1 and the layout's list from 0, so level 1 is
        // levels()[0].
        const LevelValues& v = layout.levels()[level - 1].values;
        EXPECT_EQ(controller->gameObject().scene()->name(), layout.levels()[level - 1].name);
        EXPECT_EQ(controller->isTournament, v.isTournament);
        EXPECT_EQ(controller->tournamentPlayerCount, v.tournamentPlayerCount);
        EXPECT_NE(controller->GetArrangement(), nullptr);
        EXPECT_NE(controller->GetComponent<LevelContainer>(), nullptr);
        EXPECT_FALSE(controller->validLetters().empty()) << "the dictionary's letters reached the level";
        // An ASSERT, because the next lines go through this pointer. Comparing with the object
        // found in the world also shows that the reference leads to the live input and not to
        // another copy.
        ASSERT_EQ(references->keyboardInput.get(), w.FindObjectOfType<KeyboardInput>());
        EXPECT_EQ(references->keyboardInput->zorbel.get(), controller);
        for (Ref<Zorbel> label : {references->wordRuleLabel->zorbel, references->bombTimer->zorbel,
                                  references->roundStartLabel->zorbel})
            EXPECT_EQ(label.get(), controller) << "the in-game labels follow the level's controller";
        EXPECT_EQ(references->speechBubble->zorbel.get(), controller);
        EXPECT_EQ(references->keyboardInput->speechBubble.get(), references->speechBubble.get());
        ASSERT_NE(CameraSwitcher::Instance(), nullptr);
        // The camera set is chosen by the seats at the table, so the current set's name is
        // compared with the one CameraSetFor gives for this level's playerCount.
        EXPECT_EQ(CameraSwitcher::Instance()->cameraSets[CameraSwitcher::Instance()->currentCameraSetIndex].name,
                  SetLevelReferences::CameraSetFor(v.playerCount, false));
        EXPECT_EQ(references->uiLevelProgressBar->player.get(),
                  controller->GetComponent<LevelContainer>()->player.get());
        // Seats are checked only after five more simulated seconds, as the wiring checked above
        // doesn't show that the players are there yet. Their number must match playerCount, the
        // seats at one table, and not tournamentPlayerCount.
        w.Advance(5.0);
        EXPECT_EQ(static_cast<int>(controller->players().size()), v.playerCount) << "level " << level;
        for (const Ref<ZorbelSeat>& seat : controller->players()) {
            ZorbelPlayer* player = AsPlayer(seat.get());
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->sharedBubble.get(), references->speechBubble.get())
                << "every seat shows its word on the main scene's bubble, level " << level;
        }
    }
}

TEST_F(BuiltInScenesTest, TheKeyboardsKeysReachThePlayersSeatOnItsTurn) {
    Boot(1);
    Zorbel* controller = Wired();
    ASSERT_NE(controller, nullptr);
    auto* keyboard = world.FindObjectOfType<KeyboardController>();
    ASSERT_NE(keyboard, nullptr);
    std::set<std::string> labels;
    for (auto* key : keyboard->gameObject().GetComponentsInChildren<KeyboardButtonController>()) labels.insert(key->label());
    // 26 letters, Delete and Enter make 28. The labels are in a set, so a key that appears twice
    // can't make up for a missing one.
    EXPECT_EQ(labels.size(), 28u);
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(labels.count(std::string(1, c))) << c;
    EXPECT_TRUE(labels.count("Delete") && labels.count("Enter"));

    // Gives the other seats up to 3600 frames, 60 simulated seconds, to finish their turns. Both
    // conditions are needed: WaitingForInput alone could be an opponent's turn, when the keys are
    // not the player's to use.
    for (int i = 0; i < 60 * 60; ++i) {
        if (controller->currentState() == Zorbel::State::WaitingForInput &&
            controller->currentPlayer() == controller->actualPlayer())
            break;
        world.Step(1.0 / 60);
    }
    ZorbelPlayer* human = AsPlayer(controller->actualPlayer());
    ASSERT_EQ(controller->currentPlayer(), human);
    // Goes through the on-screen keys' own handlers, as a press would. The keys carry small
    // letters while the word is shown in capitals, so the checks look for 'X'.
    keyboard->FindKey("q")->AddLetter();
    keyboard->FindKey("Delete")->DeleteLetter();
    keyboard->FindKey("x")->AddLetter();
    EXPECT_NE(human->displayedText().find('X'), std::string::npos) << human->displayedText();
    // The shared bubble over the table shows the same word, and is up while a seat types.
    auto* bubble = world.FindObjectOfType<SpeechBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->inputLabel->text().find('X'), std::string::npos) << bubble->inputLabel->text();
    EXPECT_TRUE(bubble->container->gameObject().activeInHierarchy());
}

TEST_F(BuiltInScenesTest, TheBuildListMapsLevelNumbersOntoTheLevelScenesInOrder) {
    const int count = static_cast<int>(layout.levels().size());
    // A stored number past the last level wraps round. With 10 levels, 11 is the first level again
    // and 12 the second, so count + 2 must land on levels()[1].
    Boot(count + 2);
    ASSERT_NE(Wired(), nullptr);
    EXPECT_EQ(Wired()->gameObject().scene()->name(), layout.levels()[1].name);
    EXPECT_EQ(layout.sceneNames().front(), "main");
}

}  // namespace
}  // namespace zorbel
