/*
 * Builds the menu once, at start, and only in a debug build. forceDisable is on by default, so it
 * must be cleared before Start runs.
 */
#include "flow/LevelLoaderDebugMenu.hpp"

#include "flow/LevelLoaderDebugButton.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

void LevelLoaderDebugMenu::Start() {
    if (!world().application().isDebugBuild() || forceDisable) return;
    if (!buttonTemplate.valid()) {
        Log::Error("Level menu has no button template; no level buttons are made");
        return;
    }
    SceneManager& scenes = world().scenes();
    // Skips index 0, the main scene: a build of four scenes gets buttons for 1, 2 and 3.
    for (int b = 1; b < scenes.sceneCountInBuildSettings(); ++b) {
        GameObject& copy = buttonTemplate.Instantiate(world(), container.get());
        if (auto* button = copy.GetComponentInChildren<LevelLoaderDebugButton>(true))
            button->SetDetails(scenes.NameOfBuildIndex(b), b);
    }
}

}  // namespace zorbel
