#include "game/LevelValues.hpp"

#include "game/CirclePlayerArrangement.hpp"
#include "game/GameSettings.hpp"
#include "game/LayoutReader.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "game/PlayerRoster.hpp"
#include "game/Zorbel.hpp"

namespace zorbel {

namespace {
void ReadArrangements(LayoutReader& level, LevelValues& v) {
    if (level.Has("circle")) {
        LayoutReader c = level.Object("circle");
        using C = LevelValues::Circle;
        // Written out at all, an arrangement is used unless it says otherwise.
        v.circle.enabled = true;
        ReadFields<C>(c, v.circle,
                      {{"enabled", &C::enabled},
                       {"centerOffset", &C::centerOffset},
                       {"circleArc", &C::circleArc},
                       {"zOffset", &C::zOffset}});
        c.Finish();
    }
    if (level.Has("line")) {
        LayoutReader l = level.Object("line");
        using L = LevelValues::Line;
        v.line.enabled = true;
        ReadFields<L>(l, v.line, {{"enabled", &L::enabled}, {"spacing", &L::spacing}});
        l.Finish();
    }
}

// Seats and participants are made one object each, and a bracket of 16 is the
// largest there is; a count past that is a typo that would only eat memory.
constexpr int kMostSeats = 16;

void CheckCounts(const LayoutReader& level, const LevelValues& v) {
    if (v.tournamentPlayerCount > kMostSeats)
        level.Fail("tournamentPlayerCount", "from 2 to " + std::to_string(kMostSeats) +
                                                " participants (what a table and the bracket can seat), got " +
                                                std::to_string(v.tournamentPlayerCount));
    if (v.playerCount > kMostSeats)
        level.Fail("playerCount", "from 2 to " + std::to_string(kMostSeats) + " seats at the table, got " +
                                      std::to_string(v.playerCount));
}

// The controller walks seat indices modulo playerCount and the arrangements
// place either one seat per participant (circle) or playerCount seats (line):
// the two counts must agree or a game reads past its seats.
void CheckSeats(const LayoutReader& level, const LevelValues& v) {
    if (!v.circle.enabled && !v.line.enabled)
        level.Fail("circle", "an enabled seat arrangement (\"circle\" or \"line\")");
    const int seated = v.isTournament ? 2 : v.tournamentPlayerCount;
    if (v.playerCount != seated)
        level.Fail("playerCount", v.isTournament ? "2 in a tournament level (one match at a time)"
                                                 : "equal to tournamentPlayerCount (" +
                                                       std::to_string(v.tournamentPlayerCount) + ")");
}

// Words longer than this are rare enough in the common-word list that a
// level asking for them would leave letters nobody can answer.
constexpr int kLongestMinimum = 6;

void ReadMinimumWordLength(LayoutReader& level, LevelValues& v) {
    if (!level.Has("minimumWordLength")) return;
    v.minimumWordLength = level.Int("minimumWordLength", v.minimumWordLength);
    if (v.minimumWordLength < MinimumWordLengthRule::defaultMinLength || v.minimumWordLength > kLongestMinimum)
        level.Fail("minimumWordLength", "a length from " + std::to_string(MinimumWordLengthRule::defaultMinLength) +
                                            " to " + std::to_string(kLongestMinimum) + ", got " +
                                            std::to_string(v.minimumWordLength));
}

// A computer told to look for words shorter than the level takes would type
// words the rules refuse; its table must look at least that long.
void CheckAIWordLengths(const LayoutReader& level, const LevelValues& v) {
    if (!v.aiSettings) return;
    auto check = [&](const std::vector<AIRoundSettings>& table, const std::string& field) {
        for (const AIRoundSettings& s : table)
            if (s.minWordLength < v.minimumWordLength || s.maxWordLength < v.minimumWordLength)
                level.Fail(field, "computer word lengths of at least the level's minimumWordLength (" +
                                      std::to_string(v.minimumWordLength) + ")");
    };
    check(v.aiSettings->aIRoundSettings, "aIRoundSettings");
    for (const TournamentAISettings& t : v.aiSettings->tournamentAISettings)
        check(t.tournamentRoundSettings, "tournamentAISettings");
}
}  // namespace

LevelValues LevelValues::Read(const nlohmann::json& object, const std::string& file, int playerStartDefaultIndex,
                              float timerScale) {
    LayoutReader level(object, file);
    using V = LevelValues;
    V v;
    ReadFields<V>(level, v,
                  {{"isTournament", &V::isTournament},
                   {"playerCount", &V::playerCount},
                   {"tournamentPlayerCount", &V::tournamentPlayerCount},
                   {"changeRuleAfterEachPlayer", &V::changeRuleAfterEachPlayer},
                   {"useRandomLetter", &V::useRandomLetter},
                   {"fixedTimer", &V::fixedTimer},
                   {"winnerStealsCoins", &V::winnerStealsCoins}});
    ReadArrangements(level, v);
    if (LevelAISettings ai = GameSettings::ReadLevelAISettings(level, v.isTournament); !ai.empty())
        v.aiSettings = std::make_shared<const LevelAISettings>(std::move(ai));
    v.timer = GameSettings::ReadLevelTimerSettings(level, timerScale);
    ReadMinimumWordLength(level, v);
    level.Finish();
    CheckAIWordLengths(level, v);
    CheckCounts(level, v);
    PlayerRoster::CheckLevel(file, v.isTournament, v.tournamentPlayerCount, playerStartDefaultIndex);
    CheckSeats(level, v);
    return v;
}

void LevelValues::Apply(Zorbel& controller) const {
    controller.isTournament = isTournament;
    controller.playerCount = playerCount;
    controller.tournamentPlayerCount = tournamentPlayerCount;
    controller.changeRuleAfterEachPlayer = changeRuleAfterEachPlayer;
    controller.useRandomLetter = useRandomLetter;
    controller.fixedTimer = fixedTimer;
    controller.winnerStealsCoins = winnerStealsCoins;
    controller.aiSettings = aiSettings;
    controller.timerSettings = timer;
    controller.minimumWordLength = minimumWordLength;
    GameObject& object = controller.gameObject();
    if (circle.enabled) {
        auto& c = object.AddComponent<CirclePlayerArrangement>();
        c.zorbel = controller;
        c.centerOffset = circle.centerOffset;
        c.circleArc = circle.circleArc;
        c.zOffset = circle.zOffset;
    }
    if (line.enabled) {
        auto& l = object.AddComponent<LinePlayerArrangement>();
        l.zorbel = controller;
        l.spacing = line.spacing;
    }
}

}  // namespace zorbel
