#include "layouts/GameLayout.hpp"

#include "game/LayoutError.hpp"
#include "game/LayoutReader.hpp"
#include "layouts/MainSceneBuilder.hpp"

#include <set>

namespace zorbel {
namespace {

std::vector<std::string> ReadBuildList(const SceneFiles& files) {
    const nlohmann::json list = files.Parse(GameLayout::buildListName);
    const std::string file = files.FileName(GameLayout::buildListName);
    LayoutReader r(list, file);
    if (!r.Has("scenes")) r.Fail("scenes", "the list of scene names, the main scene first (the field is missing)");
    const nlohmann::json& scenes = r.Array("scenes");
    r.Finish();
    if (scenes.size() < 2) r.Fail("scenes", "the main scene and at least one level");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string name = LayoutReader::AsString(scenes[i], file, r.PathOf("scenes", i));
        if (!SceneFiles::IsValidName(name))
            throw LayoutError(file, r.PathOf("scenes", i), "a scene name of lower-case letters, digits, '-' and '_'");
        if (!seen.insert(name).second)
            throw LayoutError(file, r.PathOf("scenes", i), "a scene not already in the list");
        names.push_back(name);
    }
    return names;
}

}  // namespace

GameLayout GameLayout::Load(const SceneFiles& files) {
    const std::vector<std::string> names = ReadBuildList(files);
    GameLayout layout;
    layout.mainName_ = names.front();
    layout.main_ = std::make_shared<MainSceneValues>(
        MainSceneValues::Read(files.Parse(names.front()), files.FileName(names.front())));
    layout.levels_ = std::make_shared<std::vector<LevelLayout>>();
    const int humanIndex = layout.main_->gameSettings.playerStartDefaultIndex;
    for (std::size_t i = 1; i < names.size(); ++i)
        layout.levels_->push_back(
            LevelLayout::Read(files.Parse(names[i]), names[i], files.FileName(names[i]), humanIndex));
    return layout;
}

std::vector<std::string> GameLayout::sceneNames() const {
    std::vector<std::string> names{mainName_};
    for (const LevelLayout& level : *levels_) names.push_back(level.name);
    return names;
}

std::vector<SceneBuild> GameLayout::BuildList() const {
    std::vector<SceneBuild> list;
    list.push_back({mainName_, [values = main_](World& world, Scene& scene) {
                        MainSceneBuilder::Build(*values, world, scene);
                    }});
    for (std::size_t i = 0; i < levels_->size(); ++i)
        list.push_back({(*levels_)[i].name, [levels = levels_, i](World& world, Scene& scene) {
                            (*levels)[i].Build(world, scene);
                        }});
    return list;
}

}  // namespace zorbel
