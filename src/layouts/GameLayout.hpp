#pragma once
#include "layouts/LevelLayout.hpp"
#include "layouts/MainSceneValues.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/scene/SceneManager.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// Every scene of the game, read from the scene files before anything runs:
/// the build list ("build"), the main scene it names first and the levels
/// after it. Reading all of them up front means a mistake in the last level
/// stops the game at start-up with a message, never in the middle of a run.
class GameLayout {
public:
    /// The file that names the scenes in build order.
    static constexpr const char* buildListName = "build";

    /// Reads and checks every file. Throws LayoutError naming the file, the field and what was expected.
    static GameLayout Load(const SceneFiles& files);

    const MainSceneValues& main() const { return *main_; }
    const std::vector<LevelLayout>& levels() const { return *levels_; }
    /// The scene names in build order, the main scene first.
    std::vector<std::string> sceneNames() const;

    /// The build list for SceneManager: index 0 the main scene, then the levels. The entries share
    /// this layout's values, so they stay valid after the layout object itself is gone.
    std::vector<SceneBuild> BuildList() const;
    /// The demo level named in the build list ("demo"), or null when there is none.
    const LevelLayout* demo() const { return demo_.get(); }
    /// The build list of a recording: the main scene, then the demo level as its one level, so the
    /// loader plays it whatever level number it holds. Throws LayoutError when there is no demo level.
    std::vector<SceneBuild> DemoBuildList() const;

    /// The day's table named in the build list ("daily"), or null when there is none.
    const LevelLayout* daily() const { return daily_.get(); }
    /// The build list of a day's table: the main scene, then the day's table as its one level.
    /// Throws LayoutError when there is none.
    std::vector<SceneBuild> DailyBuildList() const;

private:
    std::string mainName_;
    std::shared_ptr<MainSceneValues> main_;
    std::shared_ptr<std::vector<LevelLayout>> levels_;
    std::shared_ptr<LevelLayout> demo_;
    std::shared_ptr<LevelLayout> daily_;
};

}  // namespace zorbel
