// What a player meets in the first minutes of the game as it ships: the real
// main scene and levels, the real word files, the headless engine.
#include "flow/LevelLoader.hpp"
#include "flow/SetLevelReferences.hpp"
#include "game/WordRuleLabel.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/files/Files.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ScoreLabel.hpp"
#include "screens/UIManager.hpp"
#include "words/WordListTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace zorbel {
namespace {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override { Files::SetDataPath(folder.path()); }
    void TearDown() override { Files::SetDataPath({}); }

    void Boot(int storedLevel = 1) {
        store.SetInt(LevelLoader::currentLevelPPKey, storedLevel);
        world.UseStore(store);
        world.scenes().SetBuildList(layout.BuildList());
        world.scenes().LoadScene(0);
        ASSERT_TRUE(RunUntil([this] { return controller() && !LevelLoader::Instance()->isLoading(); }, 2));
    }
    SetLevelReferences* references() const { return world.FindObjectOfType<SetLevelReferences>(); }
    Zorbel* controller() const {
        SetLevelReferences* r = references();
        return r ? r->controller() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step(1.0 / 60);
        }
        return condition();
    }
    Button* FindButton(const std::string& name) const {
        for (Button* b : world.FindObjectsOfType<Button>(true))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    LogCapture log;
    testing::TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
};

TEST_F(ShippedGameTest, TheRuleLineIsOnScreenThroughTheFirstLevel) {
    Boot();
    WordRuleLabel* rule = references()->wordRuleLabel.get();
    ASSERT_NE(rule, nullptr);
    int shown = 0, frames = 0;
    std::set<std::string> texts;
    for (; frames < 30 * 60; ++frames) {
        world.Step(1.0 / 60);
        if (rule->container->activeInHierarchy() && !rule->label->text().empty()) {
            ++shown;
            texts.insert(rule->label->text());
        }
    }
    EXPECT_GT(shown, frames / 2);
    bool announced = false, typing = false;
    for (const std::string& t : texts) {
        announced |= t.find("started!") != std::string::npos;
        typing |= t.find(" is typing") != std::string::npos;
    }
    EXPECT_TRUE(announced);
    EXPECT_TRUE(typing);
}

TEST_F(ShippedGameTest, ASecondTapOnNextLevelDuringTheLoadIsIgnored) {
    Boot();
    auto* ui = world.FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ui->ShowPanel(UIManager::Panel::Finish);
    Button* next = FindButton("NextLevelButton");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->Click());
    world.Step(1.0 / 60);
    next->Click();
    LevelLoader::RestartLevel(0);
    LevelLoader::DebugLoadLevel(3);
    world.Advance(3.0);
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 2);
    EXPECT_EQ(store.GetInt(LevelLoader::currentLevelPPKey, 0), 2);
    EXPECT_EQ(world.scenes().sceneCount(), 2) << "the main scene and one level";
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->gameObject().scene()->name(), layout.levels()[1].name);
    for (const char* request : {"LoadNextLevel", "RestartLevel", "DebugLoadLevel"})
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string(request) + " ignored: a level is still loading")) << request;
    // Once that load is done the loader takes requests again.
    LevelLoader::LoadNextLevel();
    world.Advance(3.0);
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 3);
    EXPECT_EQ(world.scenes().sceneCount(), 2);
}

TEST_F(ShippedGameTest, TheScoreLabelShowsTheLevelScoreFromTheStart) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return world.FindObjectOfType<ScoreLabel>() != nullptr; }, 2));
    world.Step(1.0 / 60);
    ScoreLabel* label = world.FindObjectOfType<ScoreLabel>();
    ASSERT_NE(label->scoreLabel.get(), nullptr);
    EXPECT_EQ(label->scoreLabel->text(), "0");
}

}  // namespace
}  // namespace zorbel
