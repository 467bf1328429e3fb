/*
 * Checks a level progress bar in a world whose stored level number, 4, lies one past the three
 * level scenes in the build list. The bar and its helpers are made by the builder of scene 0, so
 * the assertions come after that scene is loaded and the clock has moved.
 */
#include "flow/GameStates.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "screens/UILevelProgressBar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

TEST(UILevelProgressBarTest, ShowsTheLevelNumberPastTheLastLevelSceneWithAnEmptyBar) {
    MemoryStore store;
    // Stored before the scene loads, so that the components built there find 4 already in place.
    store.SetInt(LevelLoader::currentLevelPPKey, 4);
    World world;
    world.UseStore(store);
    UILevelProgressBar* bar = nullptr;
    std::vector<SceneBuild> build{{"Main", [&bar](World& w, Scene&) {
                                       auto& main = w.CreateObject("Main");
                                       main.AddComponent<GameStates>();
                                       main.AddComponent<ScoreManager>();
                                       main.AddComponent<LevelLoader>().useUILoader = false;
                                       bar = &w.CreateObject("LevelBar").AddComponent<UILevelProgressBar>();
                                       bar->fill = w.CreateObject("Fill").AddComponent<Image>();
                                       bar->levelLabel = w.CreateObject("Level").AddComponent<Text>();
                                   }}};
    for (int i = 1; i <= 3; ++i) build.push_back({"Level" + std::to_string(i), [](World&, Scene&) {}});
    world.scenes().SetBuildList(std::move(build));
    world.scenes().LoadScene(0);
    world.Advance(1.0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->levelLabel->text(), "4");
    EXPECT_EQ(bar->fill->fillAmount(), 0);

    // Moves the level from 4 to 5 through the loader; nothing here touches the label, so the new
    // text must come from the bar's own update.
    LevelLoader::LoadNextLevel();
    world.Advance(1.0);
    EXPECT_EQ(bar->levelLabel->text(), "5") << "refreshed every frame";
}

}  // namespace
}  // namespace zorbel
