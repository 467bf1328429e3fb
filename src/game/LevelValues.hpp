#pragma once
#include "game/GameSettings.hpp"
#include "game/MinimumWordLengthRule.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace zorbel {

class GameObject;
class Zorbel;

/// A level's designer values for its game controller and seat arrangements,
/// read whole and checked before any of them take effect: a level the game
/// could not play through (seats that do not match `playerCount`, a bracket
/// of an unsupported size, no arrangement to seat anyone) is refused when it
/// is read, with a LayoutError naming the level, the field and what was
/// expected, rather than stalling in the middle of a game.
struct LevelValues {
    bool isTournament = true;
    int playerCount = 5;
    int tournamentPlayerCount = 5;
    bool changeRuleAfterEachPlayer = false;
    bool useRandomLetter = true;
    bool fixedTimer = false;
    bool winnerStealsCoins = true;

    struct Circle {
        bool enabled = false;
        float centerOffset = 1.5f;
        float circleArc = 160.f;
        float zOffset = -0.5f;
    } circle;
    struct Line {
        bool enabled = false;
        float spacing = 1.f;
    } line;
    /// The level's own computer-opponent values; null when the file gives none.
    std::shared_ptr<const LevelAISettings> aiSettings;
    /// The level's own turn lengths; each one left out keeps the main scene's.
    LevelTimerSettings timer;
    /// The shortest word the level takes, from its players and its computers alike.
    int minimumWordLength = MinimumWordLengthRule::defaultMinLength;

    /// Reads and checks a level object; throws LayoutError naming `file` and the field.
    /// `timerScale` is the main scene's maxTimerDuration, the longest turn a level may give.
    static LevelValues Read(const nlohmann::json& object, const std::string& file, int playerStartDefaultIndex = 1,
                            float timerScale = GameSettingsValues{}.maxTimerDuration);
    /// Sets the controller's fields and adds the enabled arrangements to its object, circle first.
    void Apply(Zorbel& controller) const;
};

}  // namespace zorbel
