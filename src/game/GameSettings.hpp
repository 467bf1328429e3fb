#pragma once
// The game's tuning values: turn lengths, the bomb's flight, the round-start
// pause, where the human sits in the participant list, the vibration defaults
// and how the computer opponents behave at each stage. One instance lives in
// the main scene; everything else reads it through Instance(). The values are
// the designer's and never change while the app runs.
#include "flow/HapticDefault.hpp"
#include "game/LayoutReader.hpp"
#include "platform/scene/Service.hpp"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class ZorbelTournament;

/// The computer opponents' behaviour in one round of a game.
struct AIRoundSettings {
    /// Fractions of the turn length that an AI seat waits before it acts.
    float minWaitPercentage = 0.1f;
    float maxWaitPercentage = 0.9f;
    /// Lengths of the words the AI looks for.
    int minWordLength = 4;
    int maxWordLength = 7;
};

/// The computer opponents' behaviour in one round of a tournament.
struct TournamentAISettings {
    /// Chance of a mistyped word, 0 to 1.
    float mistakeChance = 0.75f;
    /// Range of a simulated match winner's score, both ends included.
    int minRoundScore = 15;
    int maxRoundScore = 20;
    /// By the game's round within this tournament round.
    std::vector<AIRoundSettings> tournamentRoundSettings;
};

/// A level's own computer-opponent values, which stand in for the main
/// scene's while that level is played: one level can then be gentler or
/// harsher than the rest without every level of its kind changing with it.
/// A table left empty, or no chance given, keeps the main scene's.
struct LevelAISettings {
    std::optional<float> changeForWrongWord;
    std::vector<AIRoundSettings> aIRoundSettings;
    std::vector<TournamentAISettings> tournamentAISettings;

    bool empty() const { return !changeForWrongWord && aIRoundSettings.empty() && tournamentAISettings.empty(); }
};

/// The four values that set a game's turn lengths.
struct TurnLengths {
    float maxTimerDuration, minTimerDuration, timerRoundDelta, fixedTimerDuration;
};

/// The designer-set values, apart from the component so that a file can be
/// read and checked whole before any of it takes effect.
struct GameSettingsValues {
    bool defaultHapticState = HapticDefault::kWithoutSettings;
    float intensity = 0.3f;
    float sharpness = 0.3f;
    /// Seconds. The first round's turn, the upper limit of all turns, the scale of globalT.
    float maxTimerDuration = 10.0f;
    float minTimerDuration = 4.0f;
    /// Added to the turn length at every new round.
    float timerRoundDelta = -1.5f;
    /// The AI's chance of a mistyped word outside tournaments.
    float changeForWrongWord = 0.2f;
    /// The bomb's whole flight from seat to seat.
    float throwBombDuration = 0.5f;
    /// By the game's round, outside tournaments.
    std::vector<AIRoundSettings> aIRoundSettings;
    /// By tournament round.
    std::vector<TournamentAISettings> tournamentAISettings;
    /// Pause between two typed letters of a seat's animated word.
    float aiMinTypingDelay = 0.15f;
    float aiMaxTypingDelay = 0.2f;
    /// Seconds between two typed letters, uniform in [aiMinTypingDelay, aiMaxTypingDelay].
    float GetRandomTypingDelay() const;
    /// The pause before the first turn of each round.
    float roundStartDuration = 2.0f;
    /// The human's position in the participant list.
    int playerStartDefaultIndex = 1;
    /// The turn length of levels with a fixed timer.
    float fixedTimerDuration = 6.0f;
};

/// A level's own turn lengths, in place of the main scene's while that level
/// is played: later levels can give shorter turns than the first ones. Each
/// value left out keeps the main scene's. The timer bar stays on the main
/// scene's scale (its maxTimerDuration), so a shorter turn shows as a shorter bar.
struct LevelTimerSettings {
    std::optional<float> maxTimerDuration, minTimerDuration, timerRoundDelta, fixedTimerDuration;

    bool empty() const { return !maxTimerDuration && !minTimerDuration && !timerRoundDelta && !fixedTimerDuration; }
    /// The lengths this level plays with over the main scene's `main`; the shortest turn is
    /// never longer than the longest, whichever file gave which.
    TurnLengths Over(const GameSettingsValues& main) const;
};

class GameSettings : public Service<GameSettings, HapticDefault>, public GameSettingsValues, public HapticDefault {
public:
    ~GameSettings() override;

    /// The instance's values, or the defaults of a new instance while there is none: what
    /// every reader of a tuning value uses, so a test or a tool without settings still plays.
    static const GameSettingsValues& Values();
    static bool gameDefaultHapticState();
    bool DefaultHapticState() const override { return defaultHapticState; }
    static float hapticsIntensity();
    static float hapticsSharpness();

    /// Reads a settings object of a designer file. Both AI tables must have entries,
    /// and so must every tournament round's own table: the AI reads them in every game.
    /// Throws LayoutError naming the file and the field.
    /// `path` places the object inside its file for the messages ("gameSettings").
    static GameSettingsValues Read(const nlohmann::json& object, const std::string& file,
                                   const std::string& path = "");
    /// Read, then take the values; nothing changes when the file is refused.
    void Load(const nlohmann::json& object, const std::string& file, const std::string& path = "");
    void SetValues(const GameSettingsValues& values) { static_cast<GameSettingsValues&>(*this) = values; }

    /// Reads a level file's own computer-opponent values (all optional), checked as the main
    /// scene's are; a table the level never reads (the tournament table of a table game, or the
    /// other way round) is refused. Call before the level reader's Finish().
    static LevelAISettings ReadLevelAISettings(LayoutReader& level, bool isTournament);
    /// Reads a level file's own turn lengths (all optional), each held to the limits the main
    /// scene's are; `scaleMax` is the main scene's maxTimerDuration, which no turn of the level may
    /// pass (the timer bar is drawn on that scale). Call before the level reader's Finish().
    static LevelTimerSettings ReadLevelTimerSettings(LayoutReader& level, float scaleMax);

    // Each reader below takes the level's own values, when it has any, in place of these.

    /// The AI's wait as a fraction of the turn length, uniform in the round's range.
    float GetRandomActionDelay(const ZorbelTournament* tournament, int roundNumber,
                               const LevelAISettings* level = nullptr) const;
    /// (minWordLength, maxWordLength) of the round's settings.
    glm::vec2 GetWordLengthForAI(const ZorbelTournament* tournament, int roundNumber,
                                 const LevelAISettings* level = nullptr) const;
    /// changeForWrongWord outside tournaments, the tournament round's mistakeChance in one.
    float GetChanceForWrongWord(const ZorbelTournament* tournament, const LevelAISettings* level = nullptr) const;
    /// (minRoundScore, maxRoundScore) of the tournament round.
    glm::vec2 GetAIScoreRange(const ZorbelTournament* tournament, const LevelAISettings* level = nullptr) const;

    /// The entry a 1-based round number picks from a table of `count` entries:
    /// 0 for one or two entries, else clamp(round - 1, 1, count - 2). -1 for an empty table.
    static int TableIndex(int count, int round);
    /// The record the AI acts on in this game round; nullptr when a table it needs is empty.
    const AIRoundSettings* GetAISettings(const ZorbelTournament* tournament, int roundNumber,
                                         const LevelAISettings* level = nullptr) const;
    /// The tournament round's record; nullptr when the table is empty.
    const TournamentAISettings* GetTournamentSettings(const ZorbelTournament& tournament,
                                                      const LevelAISettings* level = nullptr) const;

private:
    const std::vector<TournamentAISettings>& TournamentTable(const LevelAISettings* level) const;
};

}  // namespace zorbel
