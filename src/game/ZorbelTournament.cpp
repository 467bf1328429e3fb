#include "game/ZorbelTournament.hpp"

#include "game/GameSettings.hpp"
#include "game/ListShuffle.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"

#include <algorithm>

namespace zorbel {

ZorbelTournament::ZorbelTournament(std::vector<PlayerDetailsPtr> players, bool winnerStealsCoins)
    : players_(std::move(players)), winnerStealsCoins_(winnerStealsCoins) {
    std::erase(players_, nullptr);
    InitMatches();
    OrderStartingPlayerByMatches();
}

bool ZorbelTournament::IsSupportedParticipantCount(int count) {
    return count == 2 || count == 4 || count == 8 || count == 16;
}

void ZorbelTournament::InitMatches() {
    std::vector<PlayerDetailsPtr> list = players_;
    Shuffle(list);
    matches_.clear();
    for (std::size_t k = 0; 2 * k + 1 < list.size(); ++k) matches_.push_back(Match{list[2 * k], list[2 * k + 1]});
    Log::Info("Init matches : {0} players, {1} matches", players_.size(), matches_.size());
}

void ZorbelTournament::OrderStartingPlayerByMatches() {
    startingPlayers_.clear();
    for (const Match& m : matches_) {
        startingPlayers_.push_back(m.a);
        startingPlayers_.push_back(m.b);
    }
    // An odd participant out has no match; it still belongs to the tournament's list.
    for (const PlayerDetailsPtr& p : players_)
        if (std::find(startingPlayers_.begin(), startingPlayers_.end(), p) == startingPlayers_.end())
            startingPlayers_.push_back(p);
}

void ZorbelTournament::Advance() {
    AdvancePlayers(true);
    roundNumber += 1;
    InitMatches();
}

void ZorbelTournament::PlayerLost() { AdvancePlayers(false); }

void ZorbelTournament::AdvancePlayers(bool actualPlayerWon) {
    std::vector<PlayerDetailsPtr> winners;
    // Without settings the made-up scores come from the first round's defaults.
    const glm::vec2 range = GameSettings::Instance() ? GameSettings::Instance()->GetAIScoreRange(this, aiSettings.get())
                                                     : glm::vec2{TournamentAISettings{}.minRoundScore,
                                                                 TournamentAISettings{}.maxRoundScore};
    const int lo = static_cast<int>(range.x);
    const int hi = static_cast<int>(range.y);
    for (const Match& m : matches_) {
        const int s1 = Random::Range(lo, hi + 1);
        const int s2 = Random::Range(0, s1);
        PlayerDetailsPtr winner;
        PlayerDetailsPtr loser;
        if (m.onlyAI()) {
            const bool aWins = FirstWinsCoinToss(Random::Range(0.0f, 1.0f));
            winner = aWins ? m.a : m.b;
            loser = aWins ? m.b : m.a;
        } else {
            const PlayerDetailsPtr& human = m.a->isAi ? m.b : m.a;
            const PlayerDetailsPtr& ai = m.a->isAi ? m.a : m.b;
            winner = actualPlayerWon ? human : ai;
            loser = actualPlayerWon ? ai : human;
        }
        winners.push_back(winner);
        if (winnerStealsCoins_) {
            if (winner->isAi) winner->currentScore += s1 + s2;
            if (loser->isAi) loser->currentScore = 0;
        } else {
            if (winner->isAi) winner->currentScore += s1;
            if (loser->isAi) loser->currentScore += s2;
        }
        loser->stillInGame = false;
        loser->lostThisRound = true;
    }
    Shuffle(winners);
    players_ = std::move(winners);
}

std::optional<Match> ZorbelTournament::GetPlayerMatch() const {
    // A lost match stays among the round's pairs until the next draw, but the
    // human is out of the bracket from the moment the round is decided.
    for (const Match& m : matches_)
        if (!m.onlyAI()) return (m.a->isAi ? m.b : m.a)->stillInGame ? std::optional<Match>(m) : std::nullopt;
    return std::nullopt;
}

PlayerDetailsPtr ZorbelTournament::GetPlayerOpponent() const {
    const std::optional<Match> m = GetPlayerMatch();
    if (!m) return nullptr;
    return m->a->isAi ? m->a : m->b;
}

PlayerDetailsPtr ZorbelTournament::PlayOutWinner(Rng& rng) const {
    std::vector<PlayerDetailsPtr> left;
    for (const PlayerDetailsPtr& p : startingPlayers_)
        if (p->stillInGame) left.push_back(p);
    // The human's matches are played at the table, not tossed for.
    const bool humanIn = std::any_of(left.begin(), left.end(), [](const PlayerDetailsPtr& p) { return !p->isAi; });
    if (humanIn && left.size() > 1) return nullptr;
    while (left.size() > 1) {
        Shuffle(left, rng);
        std::vector<PlayerDetailsPtr> winners;
        for (std::size_t k = 0; 2 * k + 1 < left.size(); ++k)
            winners.push_back(FirstWinsCoinToss(static_cast<float>(rng.NextDouble())) ? left[2 * k] : left[2 * k + 1]);
        // A bracket of a size the levels refuse would leave one without a match: it goes through,
        // so that the play-out still ends with one winner.
        if (left.size() % 2) winners.push_back(left.back());
        left = std::move(winners);
    }
    return left.empty() ? nullptr : left.front();
}

std::vector<PlayerDetailsPtr> ZorbelTournament::GetRemainingPlayers() const {
    std::vector<PlayerDetailsPtr> out;
    for (const Match& m : matches_) {
        out.push_back(m.a);
        out.push_back(m.b);
    }
    return out;
}

std::optional<std::string> ZorbelTournament::GetRoundLabel() const {
    const int participants = static_cast<int>(startingPlayers_.size());
    if (participants == 2) return std::string(finalsLabel);
    // The rounds a bracket of this size has, first to last; the last is the final.
    int rounds = 0;
    if (participants == 4) rounds = 2;
    if (participants == 8) rounds = 3;
    if (participants == 16) rounds = 4;
    const int fromEnd = rounds - roundNumber;
    if (rounds == 0 || roundNumber < 1 || fromEnd < 0) return std::nullopt;
    static const char* const byRoundsLeft[] = {finalsLabel, semiFinalsLabel, quaterFinalsLabel, roundOf16Label};
    return std::string(byRoundsLeft[fromEnd]);
}

}  // namespace zorbel
