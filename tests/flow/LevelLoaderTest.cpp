/*
 * Tests how the level loader picks, loads, stores and reports levels. Scene 0 is a main scene that
 * stays loaded, and the loader adds one level scene beside it, swapping it on next, restart or
 * debug load. The level number goes on counting past the number of scenes, so number and scene
 * index are checked separately. Loading spreads over world steps, which is why tests advance the
 * world after each request before they look at scenes, store or reports.
 */
#include "flow/CustomAnalyticsEvents.hpp"
#include "flow/GameStates.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// Records starts and the finish report that carries only result and score, the form expected when
// a level unloads. The other two overloads are there to satisfy the interface and leave no entry.
struct RecordingSdk : AnalyticsSdk {
    std::vector<std::string> calls;
    void GameStarted(const std::optional<std::string>&) override { calls.push_back("started"); }
    void GameFinished(float) override {}
    void GameFinished(bool won, float score) override {
        calls.push_back(std::string("finished ") + (won ? "won " : "lost ") + std::to_string(int(score)));
    }
    void GameFinished(bool, float, const std::string&) override {}
};

// A main scene with the loader and the score holders, and three level scenes
// that each hold one object named after them.
class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        CustomAnalyticsEvents::SetSdk(&sdk);
        world.UseStore(store);
        std::vector<SceneBuild> build{{"Main", [this](World& w, Scene&) {
                                           auto& main = w.CreateObject("Main");
                                           main.AddComponent<GameStates>();
                                           main.AddComponent<ScoreManager>();
                                           main.AddComponent<LevelLoader>().useUILoader = false;
                                       }}};
        // Main takes build index 0, so each level's build index equals the number in its name.
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "Level" + std::to_string(i);
            // The name is captured by value because the builder runs when the scene loads, long
            // after this loop variable is gone.
            build.push_back({name, [name](World& w, Scene&) { w.CreateObject(name); }});
        }
        world.scenes().SetBuildList(std::move(build));
    }
    void TearDown() override { CustomAnalyticsEvents::SetSdk(nullptr); }

    // Kept apart from SetUp so that a test can first put a level number into the store. The
    // simulated second gives the loader time to bring in the level after the main scene.
    void Boot() {
        world.scenes().LoadScene(0);
        world.Advance(1.0);
    }
    // Finds the level by its build index, since the main scene with index 0 is loaded as well.
    // Returns an empty string when no level is loaded.
    std::string LoadedLevel() {
        for (int i = 0; i < world.scenes().sceneCount(); ++i)
            if (auto* s = world.scenes().GetSceneAt(i); s->buildIndex() > 0) return s->name();
        return "";
    }

    // Members are destroyed in reverse order, so the world goes first, while the store and the sdk
    // it may use still exist.
    RecordingSdk sdk;
    MemoryStore store;
    World world;
};

TEST_F(LevelLoaderTest, FreshInstallStartsAtLevelOneAndSendsNoFinishedReport) {
    LogCapture capture;
    Boot();
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 1);
    EXPECT_EQ(LoadedLevel(), "Level1");
    // No level was unloaded during the boot, so there must be a start and nothing else.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(capture.Has("LoadCurrentLevel 1"));
    EXPECT_TRUE(capture.Has("Loading scene at index 1"));
}

TEST_F(LevelLoaderTest, LevelsWrapOverTheScenesWhileTheNumberKeepsCounting) {
    Boot();
    // Starting from level 1, the steps reach levels 2, 3, 4 and 5. With three scenes, level 4
    // comes round to Level1 and level 5 to Level2.
    const char* expected[] = {"Level2", "Level3", "Level1", "Level2"};
    for (int step = 0; step < 4; ++step) {
        LevelLoader::LoadNextLevel();
        world.Advance(1.0);
        EXPECT_EQ(LoadedLevel(), expected[step]);
        EXPECT_EQ(LevelLoader::GetCurrentLevel(), step + 2);
        EXPECT_EQ(store.GetInt(LevelLoader::currentLevelPPKey), step + 2);
        // The main scene and one level: the previous level must be gone, not just covered.
        EXPECT_EQ(world.scenes().sceneCount(), 2);
    }
}

// Past the last level scene the last ten come round, so a player who has
// climbed stays among the hard levels; ten scenes or fewer all come round.
TEST(LevelLoaderIndexTest, PastTheLastSceneTheLastTenComeRound) {
    struct Case {
        int levelCount, level, buildIndex;
    };
    // With 12 scenes the last ten are 3 to 12, so level 13 gives 3, level 22 gives 12 and level 23
    // gives 3 again. With 30 they are 21 to 30; the largest int lies 2147483616 past level 31,
    // remainder 6 by ten, hence 21 + 6 = 27. With no level scenes the result is 0.
    const Case cases[] = {
        {3, 1, 1},   {3, 3, 3},   {3, 4, 1},    {3, 5, 2},   {10, 11, 1}, {10, 20, 10}, {12, 12, 12},
        {12, 13, 3}, {12, 22, 12}, {12, 23, 3}, {30, 30, 30}, {30, 31, 21}, {30, 40, 30}, {30, 41, 21},
        {30, 1, 1},  {0, 5, 0},   {30, std::numeric_limits<int>::max(), 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelLoader::LevelIndex(c.level, c.levelCount), c.buildIndex)
            << c.level << " of " << c.levelCount;
}

TEST(LevelLoaderIndexTest, TheNextLevelAfterTheLastOfTwelveScenesLoadsTheThird) {
    MemoryStore store;
    // Puts the player on the last scene, so that one step crosses the edge where the last ten
    // begin to come round.
    store.SetInt(LevelLoader::currentLevelPPKey, 12);
    World world;
    world.UseStore(store);
    std::vector<SceneBuild> build{{"Main", [](World& w, Scene&) {
                                       auto& main = w.CreateObject("Main");
                                       main.AddComponent<GameStates>();
                                       main.AddComponent<ScoreManager>();
                                       main.AddComponent<LevelLoader>().useUILoader = false;
                                   }}};
    for (int i = 1; i <= 12; ++i) build.push_back({"Level" + std::to_string(i), [](World&, Scene&) {}});
    world.scenes().SetBuildList(std::move(build));
    world.scenes().LoadScene(0);
    world.Advance(1.0);
    LevelLoader::LoadNextLevel();
    world.Advance(1.0);
    ASSERT_EQ(world.scenes().sceneCount(), 2);
    // Index 1 here is a place among the loaded scenes, after Main, not a build index. The scene is
    // Level3 while the stored number goes on to 13.
    EXPECT_EQ(world.scenes().GetSceneAt(1)->name(), "Level3");
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 13);
    EXPECT_EQ(store.GetInt(LevelLoader::currentLevelPPKey), 13);
}

TEST_F(LevelLoaderTest, NextLevelIsStoredAndFlushedBeforeItsSceneLoads) {
    Boot();
    // Set before the next level is asked for, because the finish report made when Level1 unloads
    // carries both values.
    ScoreManager::SetLevelWon(true);
    ScoreManager::AddScore(2.5f);
    LevelLoader::LoadNextLevel();
    // Step until the new level's load is asked for, and look at the store then.
    LogCapture capture;
    // Small steps stop the world at the moment of the load request, where one long Advance would
    // run past it. The cap of 60 steps, one simulated second, keeps a missing log line from
    // looping forever; the ASSERT then reports it.
    for (int i = 0; i < 60 && !capture.Has("Loading scene at index 2"); ++i) world.Step(1.0 / 60);
    ASSERT_TRUE(capture.Has("Loading scene at index 2"));
    store.DiscardUnsaved();  // a crash now keeps only what was flushed
    EXPECT_EQ(store.GetInt(LevelLoader::currentLevelPPKey), 2);
    EXPECT_TRUE(capture.Has("unloding scene Level1"));
    world.Advance(1.0);
    // One report per unloaded level, with the won flag and the score rounded half to even.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"started", "finished won 2", "started"}));
}

TEST_F(LevelLoaderTest, RestartKeepsTheNumberAndTheStoredValue) {
    // Level 5 over three scenes is Level2, so the number and the scene differ and a mix-up of the
    // two would show.
    store.SetInt(LevelLoader::currentLevelPPKey, 5);
    Boot();
    EXPECT_EQ(LoadedLevel(), "Level2");
    // Counted after the boot, so only saves caused by the restart can change it.
    const int saves = store.SaveCount();
    LevelLoader::RestartLevel(0.5f);
    // Two seconds cover the half-second delay and the reload after it.
    world.Advance(2.0);
    EXPECT_EQ(LoadedLevel(), "Level2");
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 5);
    EXPECT_EQ(store.SaveCount(), saves);
}

TEST_F(LevelLoaderTest, DebugLoadUsesTheBuildIndexAndDoesNotStore) {
    Boot();
    // The argument is a build index, so 3 loads Level3, and the current number reads 4 afterwards.
    // The missing key also shows that booting from an empty store writes no level number.
    LevelLoader::DebugLoadLevel(3);
    world.Advance(1.0);
    EXPECT_EQ(LoadedLevel(), "Level3");
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 4);
    EXPECT_FALSE(store.HasKey(LevelLoader::currentLevelPPKey));
}

TEST_F(LevelLoaderTest, OddStoredLevelNumbersPlayFromLevelOneAndKeepTheStoredValue) {
    // A stored value of either kind, number or text, with the exact error line it must cause.
    struct Case {
        StoredValue stored;
        const char* line;
    };
    const Case cases[] = {{0, "Stored level number 0 is not a level; playing from level 1"},
                          {-7, "Stored level number -7 is not a level; playing from level 1"},
                          {std::string("three"), "Stored level number is not a number (\"three\"); playing from level 1"}};
    for (const auto& c : cases) {
        // Each case gets its own store and world, declared in this order so that the world is
        // destroyed first. The fixture's world is never booted here.
        MemoryStore odd;
        if (auto* i = std::get_if<int>(&c.stored))
            odd.SetInt(LevelLoader::currentLevelPPKey, *i);
        else
            odd.SetString(LevelLoader::currentLevelPPKey, std::get<std::string>(c.stored));
        World w;
        w.UseStore(odd);
        // The main scene holds only the loader, so it must manage without game states or a score
        // manager. One level scene is enough, as each case falls back to level 1.
        w.scenes().SetBuildList({{"Main", [](World& ww, Scene&) { ww.CreateObject("Main").AddComponent<LevelLoader>().useUILoader = false; }},
                                 {"Level1", [](World& ww, Scene&) { ww.CreateObject("Level1"); }}});
        LogCapture capture;
        w.scenes().LoadScene(0);
        w.Advance(0.5);
        EXPECT_EQ(LevelLoader::GetCurrentLevel(), 1) << c.line;
        EXPECT_TRUE(capture.Has(LogLevel::Error, c.line)) << c.line;
        // Writing the fallback level back would turn the stored text into an Int entry.
        EXPECT_EQ(odd.GetKind(LevelLoader::currentLevelPPKey),
                  std::holds_alternative<int>(c.stored) ? StoredKind::Int : StoredKind::String);
    }
}

}  // namespace
}  // namespace zorbel
