/*
 * Builds a level's participant list, finds the human's pairing in a tournament, and rejects
 * participant settings that could not be played. The functions keep no state of their own: the
 * list comes from GameSettings and the random name, flag and model sources, and the pairing from
 * the tournament passed in. CheckLevel tests the count and the human's position, which
 * ChoosePlayerDetails takes as given.
 */
#include "game/PlayerRoster.hpp"

#include "game/FakeFlags.hpp"
#include "game/FakeNames.hpp"
#include "game/GameSettings.hpp"
#include "game/LayoutError.hpp"
#include "game/PlayerColors.hpp"

namespace zorbel {

std::vector<PlayerDetailsPtr> PlayerRoster::ChoosePlayerDetails(int tournamentPlayerCount) {
    const std::vector<Prefab> models = PlayerColors::GetRandomEnemyModels();
    std::size_t m = 0;
    const int human = GameSettings::Values().playerStartDefaultIndex;
    std::vector<PlayerDetailsPtr> list;
    for (int i = 0; i < tournamentPlayerCount; ++i) {
        auto p = std::make_shared<PlayerDetails>();
        if (i == human) {
            p->isAi = false;
            p->name = "YOU";
            p->flag.clear();
            p->characterModel = PlayerColors::GetPlayerModel();
        } else {
            p->isAi = true;
            p->name = FakeNames::GetRandomFemaleName();
            p->flag = FakeFlags::GetRandomFlag();
            // Models are dealt in turn and wrap round: with 3 models, four opponents get 0, 1, 2,
            // 0. With none, characterModel keeps its default.
            if (!models.empty()) {
                p->characterModel = models[m];
                m = (m + 1) % models.size();
            }
        }
        list.push_back(std::move(p));
    }
    return list;
}

std::pair<PlayerDetailsPtr, PlayerDetailsPtr> PlayerRoster::GetCurrentTournamentRoundPlayerDetails(
    const ZorbelTournament& tournament) {
    const std::optional<Match> match = tournament.GetPlayerMatch();
    if (!match) return {nullptr, nullptr};
    // The human may be on either side of the match, so a computer in `a` means the pair is
    // swapped.
    if (match->a->isAi) return {match->b, match->a};
    return {match->a, match->b};
}

void PlayerRoster::CheckLevel(const std::string& levelFile, bool isTournament, int tournamentPlayerCount,
                              int playerStartDefaultIndex) {
    if (isTournament && !ZorbelTournament::IsSupportedParticipantCount(tournamentPlayerCount))
        throw LayoutError(levelFile, "tournamentPlayerCount",
                          "2, 4, 8 or 16 participants for a knockout bracket, got " +
                              std::to_string(tournamentPlayerCount));
    if (tournamentPlayerCount < 2)
        throw LayoutError(levelFile, "tournamentPlayerCount",
                          "at least 2 participants, got " + std::to_string(tournamentPlayerCount));
    // With 4 participants the position may be 0 to 3; at 4 the loop in ChoosePlayerDetails would
    // not reach it and the list would hold no human.
    if (playerStartDefaultIndex < 0 || playerStartDefaultIndex >= tournamentPlayerCount)
        throw LayoutError(levelFile, "tournamentPlayerCount",
                          "more participants than the player's position " +
                              std::to_string(playerStartDefaultIndex) +
                              " (GameSettings.playerStartDefaultIndex), got " +
                              std::to_string(tournamentPlayerCount));
}

}  // namespace zorbel
