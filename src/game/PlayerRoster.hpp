#pragma once
// The participants of a level, made once by the controller from the name
// table, the flags and the character models. The controller keeps the list;
// this class holds the roster's operations so they can be tested without one.
#include "game/PlayerDetails.hpp"
#include "game/ZorbelTournament.hpp"

#include <string>
#include <utility>
#include <vector>

namespace zorbel {

class PlayerRoster {
public:
    /// A new list of `tournamentPlayerCount` participants: the human at
    /// GameSettings' playerStartDefaultIndex, computer opponents elsewhere with the
    /// next female name, the next flag and the shuffled enemy models in turn.
    /// The controller's ChoosePlayerDetails calls this once per level.
    static std::vector<PlayerDetailsPtr> ChoosePlayerDetails(int tournamentPlayerCount);

    /// The two participants of the human's match in the current round, the human first;
    /// two nullptrs once the human is out of the bracket.
    static std::pair<PlayerDetailsPtr, PlayerDetailsPtr> GetCurrentTournamentRoundPlayerDetails(
        const ZorbelTournament& tournament);

    /// Refuses, with a LayoutError naming the level file and the field, a level whose
    /// participants the roster and the bracket cannot serve: fewer than two participants,
    /// a human position outside the list, or a tournament of other than 2, 4, 8 or 16.
    static void CheckLevel(const std::string& levelFile, bool isTournament, int tournamentPlayerCount,
                           int playerStartDefaultIndex);
};

}  // namespace zorbel
