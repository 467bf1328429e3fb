#pragma once
// The knockout bracket of a tournament level: who is still in, who meets whom
// in the current round, the round number and its name. Only the human's match
// is played at the table; when it ends, every other match of the round is a
// coin toss with made-up scores. The pairs are drawn again before each round.
#include "game/PlayerDetails.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

struct LevelAISettings;
class Rng;

/// One match of a round: two participants.
struct Match {
    PlayerDetailsPtr a;
    PlayerDetailsPtr b;
    /// True when neither participant is the human.
    bool onlyAI() const { return a->isAi && b->isAi; }
};

class ZorbelTournament {
public:
    static constexpr const char* roundOf16Label = "ROUND OF 16";
    static constexpr const char* quaterFinalsLabel = "QUARTERFINALS";
    static constexpr const char* semiFinalsLabel = "SEMIFINALS";
    static constexpr const char* finalsLabel = "FINAL";

    /// Round 1, pairs drawn, startingPlayers in match order. The participants must be
    /// 2, 4, 8 or 16 (see IsSupportedParticipantCount); the level check refuses others.
    ZorbelTournament(std::vector<PlayerDetailsPtr> players, bool winnerStealsCoins);

    /// True for 2, 4, 8 and 16: the counts with a round name for every round.
    static bool IsSupportedParticipantCount(int count);
    /// The coin toss of a match between two computer opponents: a draw in [0, 1]
    /// of at most 0.5 goes to `a`.
    static bool FirstWinsCoinToss(float r) { return r <= 0.5f; }

    /// Draws the current round's pairs from a shuffled copy of players.
    void InitMatches();
    /// The human won: the round is decided, roundNumber + 1, new pairs.
    void Advance();
    /// The human lost: the round is decided; roundNumber stays at the round lost.
    void PlayerLost();
    /// Decides every match of the round, moves the made-up scores and keeps the winners.
    void AdvancePlayers(bool actualPlayerWon);

    /// The first match with the human in it; nullopt once the human has lost a match.
    std::optional<Match> GetPlayerMatch() const;
    /// The AI participant of the human's match; nullptr once the human is out.
    PlayerDetailsPtr GetPlayerOpponent() const;
    /// a and b of every match, match by match.
    std::vector<PlayerDetailsPtr> GetRemainingPlayers() const;
    /// Every participant, in the order of the first round's matches.
    const std::vector<PlayerDetailsPtr>& AllPlayers() const { return startingPlayers_; }
    /// True when one match is left.
    bool IsFinalRound() const { return matches_.size() == 1; }
    /// Who would win the tournament if the rounds still to come were played the way matches between
    /// computer opponents are decided: the participants still in, drawn into pairs, each match a
    /// coin toss. The bracket itself is not changed, and the draws come from `rng` alone, so the
    /// game's own random numbers are not touched. The human's own matches are not tossed for: while
    /// the human is in with others it is null; alone, the human is the winner.
    PlayerDetailsPtr PlayOutWinner(Rng& rng) const;
    /// "ROUND OF 16", "QUARTERFINALS", "SEMIFINALS" or "FINAL"; nullopt outside the table.
    std::optional<std::string> GetRoundLabel() const;

    /// The tournament round, from 1. Advance counts it up after a won match that is not the final.
    int roundNumber = 1;
    /// The level's own computer-opponent values, for the made-up scores; null leaves the main scene's.
    std::shared_ptr<const LevelAISettings> aiSettings;

    const std::vector<PlayerDetailsPtr>& startingPlayers() const { return startingPlayers_; }
    const std::vector<PlayerDetailsPtr>& players() const { return players_; }
    const std::vector<Match>& matches() const { return matches_; }
    bool winnerStealsCoins() const { return winnerStealsCoins_; }

private:
    void OrderStartingPlayerByMatches();

    std::vector<PlayerDetailsPtr> startingPlayers_;
    std::vector<PlayerDetailsPtr> players_;
    bool winnerStealsCoins_;
    std::vector<Match> matches_;
};

}  // namespace zorbel
