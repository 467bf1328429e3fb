/*
 * Turns the scene files into a checked set of scene values, then into lists of named build
 * callbacks. Loading reads the build list first, then the main scene, then the levels and the
 * optional demo and daily table, because the later reads need names and a player index from the
 * earlier ones. The values sit behind shared pointers, and each callback captures one of those
 * rather than the layout itself. The demo and daily table stay apart from the levels and appear
 * only in lists of their own.
 */
#include "layouts/GameLayout.hpp"

#include "game/LayoutError.hpp"
#include "game/LayoutReader.hpp"
#include "layouts/MainSceneBuilder.hpp"

#include <set>

namespace zorbel {
namespace {

struct BuildNames {
    std::vector<std::string> scenes;
    std::string demo;   // empty: the files have no demo level
    std::string daily;  // empty: the files have no day's table
};

// Returns the names only once they have all passed: at least two scenes, each valid and listed
// once. Load relies on this when it takes the first name as the main scene without a check of its
// own.
BuildNames ReadBuildList(const SceneFiles& files) {
    const nlohmann::json list = files.Parse(GameLayout::buildListName);
    const std::string file = files.FileName(GameLayout::buildListName);
    LayoutReader r(list, file);
    // Asked before the array is read, so that a missing field gets a message saying what the list
    // must hold.
    if (!r.Has("scenes")) r.Fail("scenes", "the list of scene names, the main scene first (the field is missing)");
    const nlohmann::json& scenes = r.Array("scenes");
    const std::string demo = r.String("demo", "");
    const std::string daily = r.String("daily", "");
    r.Finish();
    if (scenes.size() < 2) r.Fail("scenes", "the main scene and at least one level");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string name = LayoutReader::AsString(scenes[i], file, r.PathOf("scenes", i));
        if (!SceneFiles::IsValidName(name))
            throw LayoutError(file, r.PathOf("scenes", i), "a scene name of lower-case letters, digits, '-' and '_'");
        // insert reports false in second when the name is already in the set, so the error points
        // at the later of two equal entries.
        if (!seen.insert(name).second)
            throw LayoutError(file, r.PathOf("scenes", i), "a scene not already in the list");
        names.push_back(name);
    }
    // The recording's level stays out of the rotation, so no player's level number ever reaches it.
    if (r.Has("demo") && (!SceneFiles::IsValidName(demo) || seen.count(demo)))
        r.Fail("demo", "a scene name of lower-case letters, digits, '-' and '_' that is not in \"scenes\"");
    // So does the day's table: a level number never deals it.
    if (r.Has("daily") && (!SceneFiles::IsValidName(daily) || seen.count(daily) || daily == demo))
        r.Fail("daily", "a scene name of lower-case letters, digits, '-' and '_' that is not in \"scenes\" nor the demo");
    return {names, demo, daily};
}

}  // namespace

// Works on a local layout, so an error thrown by any file leaves the caller with no half-filled
// object.
GameLayout GameLayout::Load(const SceneFiles& files) {
    const BuildNames build = ReadBuildList(files);
    const std::vector<std::string>& names = build.scenes;
    GameLayout layout;
    layout.mainName_ = names.front();
    layout.main_ = std::make_shared<MainSceneValues>(
        MainSceneValues::Read(files.Parse(names.front()), files.FileName(names.front())));
    layout.levels_ = std::make_shared<std::vector<LevelLayout>>();
    // The levels need the human player's index from the main scene's settings, so the main scene
    // has to be read before this point.
    const int humanIndex = layout.main_->gameSettings.playerStartDefaultIndex;
    // Starts at 1 because entry 0 is the main scene. With scenes main, a and b, levels_[0] is a
    // and levels_[1] is b.
    for (std::size_t i = 1; i < names.size(); ++i)
        layout.levels_->push_back(
            LevelLayout::Read(files.Parse(names[i]), names[i], files.FileName(names[i]), humanIndex));
    if (!build.demo.empty()) {
        LevelLayout demo = LevelLayout::Read(files.Parse(build.demo), build.demo, files.FileName(build.demo), humanIndex);
        if (!demo.demo)
            throw LayoutError(files.FileName(build.demo), "cpiVideoController",
                              "the demo controller in the level named as \"demo\" (the field is missing)");
        layout.demo_ = std::make_shared<LevelLayout>(std::move(demo));
    }
    if (!build.daily.empty()) {
        LevelLayout daily = LevelLayout::Read(files.Parse(build.daily), build.daily, files.FileName(build.daily), humanIndex);
        // The day's deal is the same for everyone only where its letters are drawn, not taken
        // from the words the players happen to play.
        if (daily.values.isTournament || !daily.values.useRandomLetter)
            throw LayoutError(files.FileName(build.daily), daily.values.isTournament ? "isTournament" : "useRandomLetter",
                              "a table game (false) with drawn letters (true) for the day's table");
        layout.daily_ = std::make_shared<LevelLayout>(std::move(daily));
    }
    return layout;
}

std::vector<SceneBuild> GameLayout::DailyBuildList() const {
    if (!daily_) throw LayoutError(GameLayout::buildListName, "daily", "the name of the day's table (the field is missing)");
    // Copies the main scene's entry out of a temporary full list, which puts it at index 0 here as
    // in the normal list.
    std::vector<SceneBuild> list{BuildList().front()};
    list.push_back({daily_->name, [daily = daily_](World& world, Scene& scene) { daily->Build(world, scene); }});
    return list;
}

// Leaves out the demo and the daily table, since neither has a place in the normal build order.
std::vector<std::string> GameLayout::sceneNames() const {
    std::vector<std::string> names{mainName_};
    for (const LevelLayout& level : *levels_) names.push_back(level.name);
    return names;
}

std::vector<SceneBuild> GameLayout::DemoBuildList() const {
    if (!demo_) throw LayoutError(GameLayout::buildListName, "demo", "the name of the demo level (the field is missing)");
    std::vector<SceneBuild> list{BuildList().front()};
    // The callback holds its own shared pointer to the demo, so it can still run after the layout
    // has gone.
    list.push_back({demo_->name, [demo = demo_](World& world, Scene& scene) { demo->Build(world, scene); }});
    return list;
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
