/*
 * Keeps the build index that came with the scene's name, so a later click loads that scene;
 * without a label only the name goes unshown.
 */
#include "flow/LevelLoaderDebugButton.hpp"

#include "flow/LevelLoader.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel {

void LevelLoaderDebugButton::SetDetails(const std::string& sceneName, int sceneBuildIndex) {
    Log::Info("LevelLoaderDebugButton SetDetails {0} {1}", sceneName, sceneBuildIndex);
    if (label) label->SetText(sceneName);
    buildIndex = sceneBuildIndex;
}

void LevelLoaderDebugButton::OnClick() { LevelLoader::DebugLoadLevel(buildIndex); }

}  // namespace zorbel
