#pragma once
#include "game/LevelValues.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zorbel {

class Scene;
class World;

/// One level scene as its file describes it: the controller's values and
/// its seat arrangement. Building it makes the level's root object with the
/// `LevelContainer`, the controller, its rule set and arrangement, the seat
/// container, the bomb and its resting place, and the camera targets.
struct LevelLayout {
    /// The fields every level file must give; the rest have defaults.
    static constexpr const char* requiredFields[] = {"isTournament", "playerCount", "tournamentPlayerCount"};

    std::string name;
    LevelValues values;
    /// The human's position in the participant list, from the main scene's settings.
    int playerStartDefaultIndex = 1;
    /// The scripted recording's first turn length, when the file places the demo controller
    /// ("cpiVideoController"); the level then plays the script in a development build.
    struct Demo {
        float fixedTurnDuration = 4;
    };
    std::optional<Demo> demo;

    /// Reads and checks a level file. Throws LayoutError naming `file`, the field and what was expected.
    /// `timerScale` is the main scene's maxTimerDuration, the longest turn a level may give.
    static LevelLayout Read(const nlohmann::json& object, const std::string& name, const std::string& file,
                            int playerStartDefaultIndex, float timerScale);
    /// Builds the level's objects into the scene being loaded.
    void Build(World& world, Scene& scene) const;
};

}  // namespace zorbel
