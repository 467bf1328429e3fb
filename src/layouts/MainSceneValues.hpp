#pragma once
#include "game/GameSettings.hpp"
#include "game/PlayerColors.hpp"
#include "players/UIColors.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The designer values of the main scene, read whole from its file and
/// checked before any of them takes effect: the tuning values and the
/// computer-opponent tables, the opponents' names and flags, the seats'
/// colours and character models, the colours of the turn's screen
/// elements, and the few values of the screens.
struct MainSceneValues {
    GameSettingsValues gameSettings;
    /// The name tables, when the file replaces the built-in ones.
    std::optional<std::vector<std::string>> fakeNames;
    std::optional<std::vector<std::string>> femaleNames;
    std::vector<std::string> flags;
    PlayerColors::Values playerColors;
    /// The colours of the turn's screen elements; absent, those keep their own colours.
    std::optional<UIColors::Values> uiColors;
    float keyboardOffsecreenPosition = -600;
    bool useUILoader = true;

    /// Reads the main scene's file. Throws LayoutError naming `file`, the field and what was expected.
    static MainSceneValues Read(const nlohmann::json& object, const std::string& file);
    /// Puts the name tables in place (they are app-wide) when the file gave any.
    void ApplyNames() const;
};

}  // namespace zorbel
