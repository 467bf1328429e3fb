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
}  // namespace

LevelValues LevelValues::Read(const nlohmann::json& object, const std::string& file, int playerStartDefaultIndex) {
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
    level.Finish();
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
