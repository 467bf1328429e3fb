/*
 * Exercises the tournament bracket on its own, with no level or screen: pairing, advancing,
 * scoring, round labels and playing out the rest once the human is gone. A test builds a player
 * list, hands it to a tournament, moves it on a round and reads the outcome from the same shared
 * player objects, which the bracket updates in place. The fixture seeds the global random
 * generator and puts settings into a world first, so score ranges are known. Tests that sweep many
 * seeds reseed before they build each bracket, which makes every pass repeatable.
 */
#include "game/GameSettings.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zorbel {
namespace {

// The second argument is the index of the one human, not a number of humans: Participants(8, 5)
// gives seven computer players and "YOU" at index 5. An index outside the list gives computer
// players only. The starting score goes to the computer players; the human begins at 0 regardless.
std::vector<PlayerDetailsPtr> Participants(int count, int human = 1, int aiScore = 0) {
    std::vector<PlayerDetailsPtr> out;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<PlayerDetails>();
        p->isAi = i != human;
        // The index keeps computer names distinct, which matters where winners are collected by
        // name.
        p->name = p->isAi ? "ai" + std::to_string(i) : "YOU";
        p->currentScore = p->isAi ? aiScore : 0;
        out.push_back(p);
    }
    return out;
}

// Returns null when the list has no human, so callers that dereference the result need a list with
// one, as the default index gives from two participants up.
PlayerDetailsPtr Human(const std::vector<PlayerDetailsPtr>& players) {
    for (const auto& p : players)
        if (!p->isAi) return p;
    return nullptr;
}

class ZorbelTournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the draw the same on every run; tests that need variety reseed for
        // themselves.
        Random::InitState(99);
        // The world owns the component, so this pointer is good for as long as the fixture's world
        // is.
        settings = &world.CreateObject("settings").AddComponent<GameSettings>();
        TournamentAISettings stage;  // 15 to 20, the defaults
        stage.tournamentRoundSettings.push_back({});
        settings->tournamentAISettings = {stage};
        settings->aIRoundSettings = {{}};
    }
    World world;
    GameSettings* settings = nullptr;
};

TEST_F(ZorbelTournamentTest, ANewBracketOf16PairsEveryoneOnce) {
    LogCapture log;
    const auto players = Participants(16);
    ZorbelTournament t(players, true);
    EXPECT_EQ(t.roundNumber, 1);
    ASSERT_EQ(t.matches().size(), 8u);
    ASSERT_EQ(t.startingPlayers().size(), 16u);
    // Match k holds starting players 2k and 2k + 1, so match 3 is made of entries 6 and 7.
    // Anything that shows the starting list in order therefore shows opponents next to each other.
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(t.startingPlayers()[2 * k], t.matches()[k].a);
        EXPECT_EQ(t.startingPlayers()[2 * k + 1], t.matches()[k].b);
    }
    // Sets of pointers ignore the drawn order but still expose a player who is missing or drawn
    // twice, as the list is already known to hold 16 entries.
    EXPECT_EQ(std::set<PlayerDetailsPtr>(t.startingPlayers().begin(), t.startingPlayers().end()),
              std::set<PlayerDetailsPtr>(players.begin(), players.end()));
    EXPECT_EQ(t.players(), players);  // the bracket draws from a copy
    EXPECT_TRUE(log.Has(LogLevel::Info, "Init matches : 16 players, 8 matches"));
    EXPECT_EQ(t.GetRoundLabel(), "ROUND OF 16");
    EXPECT_EQ(t.AllPlayers(), t.startingPlayers());
    EXPECT_EQ(t.GetRemainingPlayers(), t.startingPlayers());
    EXPECT_FALSE(t.IsFinalRound());
}

TEST_F(ZorbelTournamentTest, TheHumansMatchAndOpponent) {
    const auto players = Participants(8, 5);
    ZorbelTournament t(players, true);
    const std::optional<Match> m = t.GetPlayerMatch();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->onlyAI());
    EXPECT_TRUE(m->a == players[5] || m->b == players[5]);
    // The draw may put the human on either side of the match, so the expected opponent is
    // whichever side is not the human.
    EXPECT_EQ(t.GetPlayerOpponent(), m->a == players[5] ? m->b : m->a);
    EXPECT_TRUE(t.GetPlayerOpponent()->isAi);
    int human = 0;
    for (const Match& match : t.matches()) human += match.onlyAI() ? 0 : 1;
    EXPECT_EQ(human, 1);
}

TEST_F(ZorbelTournamentTest, WinningTheFirstRoundOf16LeavesEightAndDrawsFourPairs) {
    const auto players = Participants(16);
    ZorbelTournament t(players, true);
    // Advance settles the round with the human as a winner; a loss goes through PlayerLost
    // instead.
    t.Advance();
    EXPECT_EQ(t.roundNumber, 2);
    EXPECT_EQ(t.players().size(), 8u);
    EXPECT_EQ(t.matches().size(), 4u);
    EXPECT_EQ(t.GetRoundLabel(), "QUARTERFINALS");
    EXPECT_NE(std::find(t.players().begin(), t.players().end(), Human(players)), t.players().end());
    int out = 0;
    for (const auto& p : players) {
        // Being in players() after the advance defines a winner here, and both flags on the shared
        // objects must agree with it.
        const bool winner = std::find(t.players().begin(), t.players().end(), p) != t.players().end();
        EXPECT_EQ(p->stillInGame, winner);
        EXPECT_EQ(p->lostThisRound, !winner);
        out += winner ? 0 : 1;
    }
    EXPECT_EQ(out, 8);
    EXPECT_EQ(t.startingPlayers().size(), 16u);
    // Four matches have eight places, so a set equal to the eight survivors means that nobody was
    // paired twice or left out.
    std::set<PlayerDetailsPtr> paired;
    for (const Match& m : t.matches()) paired.insert({m.a, m.b});
    EXPECT_EQ(paired, std::set<PlayerDetailsPtr>(t.players().begin(), t.players().end()));
}

TEST_F(ZorbelTournamentTest, SixteenWonMatchByMatchNamesEveryRound) {
    const auto players = Participants(16);
    ZorbelTournament t(players, false);
    const char* labels[] = {"ROUND OF 16", "QUARTERFINALS", "SEMIFINALS", "FINAL"};
    const std::size_t matches[] = {8, 4, 2, 1};
    for (int round = 1; round <= 4; ++round) {
        EXPECT_EQ(t.roundNumber, round);
        EXPECT_EQ(t.GetRoundLabel(), labels[round - 1]);
        EXPECT_EQ(t.matches().size(), matches[round - 1]);
        EXPECT_EQ(t.IsFinalRound(), round == 4);
        ASSERT_TRUE(t.GetPlayerMatch());
        if (round < 4) t.Advance();
    }
    // The final is won by the controller's own steps; the bracket is not advanced after it.
    EXPECT_EQ(Human(players)->stillInGame, true);
    EXPECT_EQ(Human(players)->currentScore, 0);  // the bracket never scores the human
}

TEST_F(ZorbelTournamentTest, TheHumansLossGoesToTheOpponentAndEndsTheirBracket) {
    const auto players = Participants(16, 1, 10);
    ZorbelTournament t(players, true);
    const PlayerDetailsPtr opponent = t.GetPlayerOpponent();
    const int before = opponent->currentScore;
    // The loss settles the round but does not open the next one, so the round number stays at 1.
    t.PlayerLost();
    EXPECT_EQ(t.roundNumber, 1);
    // With stealing, the winner collects both sides' round scores. The winner's own is 15 to 20
    // and the loser's is 0 up to one less, so the least is 15 + 0 and the most is 20 + 19 = 39.
    EXPECT_GE(opponent->currentScore, before + 15);
    EXPECT_LE(opponent->currentScore, before + 39);
    EXPECT_TRUE(opponent->stillInGame);
    const PlayerDetailsPtr human = Human(players);
    EXPECT_FALSE(human->stillInGame);
    EXPECT_TRUE(human->lostThisRound);
    EXPECT_EQ(human->currentScore, 0);
    EXPECT_EQ(std::find(t.players().begin(), t.players().end(), human), t.players().end());
    EXPECT_FALSE(t.GetPlayerMatch());
    EXPECT_EQ(t.GetPlayerOpponent(), nullptr);
}

TEST_F(ZorbelTournamentTest, WithStealingTheAIWinnerTakesBothScoresAndTheLoserDropsToNothing) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        const auto players = Participants(16, 1, 100);
        ZorbelTournament t(players, true);
        // This has to be a copy: Advance draws new pairs, and the finished round's pairs are
        // needed to tell who beat whom.
        const std::vector<Match> round = t.matches();
        t.Advance();
        for (const Match& m : round) {
            if (!m.onlyAI()) continue;
            const PlayerDetailsPtr& winner = m.a->stillInGame ? m.a : m.b;
            const PlayerDetailsPtr& loser = m.a->stillInGame ? m.b : m.a;
            EXPECT_NE(winner->stillInGame, loser->stillInGame);
            // What is stolen is the loser's score for this round, not the 100 they came with: 100
            // + 15 + 0 = 115 up to 100 + 20 + 19 = 139. The loser's earlier 100 goes to nobody.
            EXPECT_GE(winner->currentScore, 115);
            EXPECT_LE(winner->currentScore, 139);
            EXPECT_EQ(loser->currentScore, 0);
        }
    }
}

TEST_F(ZorbelTournamentTest, WithoutStealingTheLoserGainsLessThanTheWinner) {
    // Gathers gains over 40 seeds with seven computer-only matches each, 280 samples for six
    // possible values, enough to meet both ends of the range.
    std::set<int> winnerGains;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        const auto players = Participants(16, 1, 100);
        ZorbelTournament t(players, false);
        const std::vector<Match> round = t.matches();
        t.Advance();
        for (const Match& m : round) {
            if (!m.onlyAI()) continue;
            const int wGain = (m.a->stillInGame ? m.a : m.b)->currentScore - 100;
            const int lGain = (m.a->stillInGame ? m.b : m.a)->currentScore - 100;
            EXPECT_GE(wGain, 15);
            EXPECT_LE(wGain, 20);
            EXPECT_GE(lGain, 0);
            EXPECT_LT(lGain, wGain);
            winnerGains.insert(wGain);
        }
    }
    EXPECT_EQ(winnerGains, (std::set<int>{15, 16, 17, 18, 19, 20}));  // both ends of the range occur
}

TEST_F(ZorbelTournamentTest, TheCoinTossOfExactlyOneHalfGoesToTheFirst) {
    EXPECT_TRUE(ZorbelTournament::FirstWinsCoinToss(0.0f));
    EXPECT_TRUE(ZorbelTournament::FirstWinsCoinToss(0.5f));
    // The next float above one half is the closest value that must go to the second player, so a
    // change from "at most" to "less than", or a tolerance, is caught.
    EXPECT_FALSE(ZorbelTournament::FirstWinsCoinToss(std::nextafter(0.5f, 1.0f)));
    EXPECT_FALSE(ZorbelTournament::FirstWinsCoinToss(1.0f));
}

TEST_F(ZorbelTournamentTest, BothSidesWinCoinTosses) {
    int aWins = 0, total = 0;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::InitState(seed);
        ZorbelTournament t(Participants(16), true);
        const std::vector<Match> round = t.matches();
        t.Advance();
        for (const Match& m : round)
            if (m.onlyAI()) {
                aWins += m.a->stillInGame ? 1 : 0;
                total += 1;
            }
    }
    // There are 50 × 7 = 350 tosses, so the first side must win between about 140 and 210. The
    // seeds are fixed, so the result does not vary between runs.
    EXPECT_NEAR(static_cast<double>(aWins) / total, 0.5, 0.1);
}

TEST_F(ZorbelTournamentTest, TheRoundScoreRangeFollowsTheTournamentsStage) {
    // Equal minimum and maximum make the winner's gain exact, so the score itself tells which
    // stage was used.
    auto stage = [](int score) {
        TournamentAISettings s;
        s.minRoundScore = s.maxRoundScore = score;
        s.tournamentRoundSettings = {AIRoundSettings{}};
        return s;
    };
    // Four stages: tournament rounds 1, 2, 3 use entries 1, 1, 2; the first and last never.
    settings->tournamentAISettings = {stage(99), stage(1), stage(50), stage(99)};
    const auto players = Participants(16, 0, 0);
    ZorbelTournament t(players, false);
    // Three rounds are as far as this can go: they have seven, three and one computer-only
    // matches, and the final would have none because the human is in it.
    for (int expected : {1, 1, 50}) {
        // Clears earlier gains so that a score is this round's alone; otherwise a second-round
        // winner could hold 1 + 1 = 2.
        for (const auto& p : players) p->currentScore = 0;
        const std::vector<Match> round = t.matches();
        t.Advance();
        for (const Match& m : round) {
            if (m.onlyAI()) {
                EXPECT_EQ((m.a->stillInGame ? m.a : m.b)->currentScore, expected) << "round " << t.roundNumber - 1;
            }
        }
    }
}

// Once the player is out, the rest of a bracket of 16 is played out on the generator handed in:
// one of those still in wins, the same one for the same seed, and neither the bracket nor the
// game's own random numbers move. While the player is in there is nothing to toss for.
TEST_F(ZorbelTournamentTest, PlayingOutTheRestNamesAWinnerStillInAndChangesNothing) {
    ZorbelTournament t(Participants(16), true);
    Rng before(1);
    EXPECT_EQ(t.PlayOutWinner(before), nullptr) << "the player's matches are played, not tossed for";
    t.PlayerLost();
    std::set<PlayerDetailsPtr> in;
    for (const PlayerDetailsPtr& p : t.AllPlayers())
        if (p->stillInGame) in.insert(p);
    // The human's loss also settles the seven other matches, which is why eight of the 16 are left
    // rather than 15.
    ASSERT_EQ(in.size(), 8u);
    const std::vector<Match> matches = t.matches();
    std::set<std::string> winners;
    Random::InitState(7);
    // Records the first number that seed 7 gives. Each pass reseeds with 7 and draws again at its
    // end, so a single global draw inside PlayOutWinner would shift the sequence and show up.
    const int next = Random::Range(0, 1000000);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(7);
        // Two generators with one seed, since the first call uses up numbers from its own.
        Rng rng(seed), again(seed);
        const PlayerDetailsPtr winner = t.PlayOutWinner(rng);
        ASSERT_TRUE(winner);
        EXPECT_TRUE(in.count(winner)) << winner->name;
        EXPECT_EQ(t.PlayOutWinner(again), winner) << "seed " << seed;
        winners.insert(winner->name);
        EXPECT_EQ(Random::Range(0, 1000000), next) << "the game's own random numbers are where they were";
    }
    EXPECT_GT(winners.size(), 1u) << "the tosses go either way";
    for (const PlayerDetailsPtr& p : t.AllPlayers()) EXPECT_EQ(p->stillInGame, in.count(p) == 1) << p->name;
    EXPECT_EQ(t.matches().size(), matches.size());
    EXPECT_EQ(t.roundNumber, 1);
}

TEST_F(ZorbelTournamentTest, APlayerAloneAtTheEndIsTheWinner) {
    const auto players = Participants(2);
    ZorbelTournament t(players, true);
    // Leaves the human as the only survivor with nothing left to play, so PlayOutWinner names
    // them, where it gives null while they still have a match ahead.
    t.AdvancePlayers(true);
    Rng rng(3);
    EXPECT_EQ(t.PlayOutWinner(rng), Human(players));
}

TEST(ZorbelTournamentLabels, ByParticipantsAndRound) {
    struct Case {
        int participants;
        int round;
        std::optional<std::string> label;
    };
    // Two participants give "FINAL" for whatever round is listed; for 4, 8 and 16, a round past
    // the final has no label, nor has round 0 or an unsupported count.
    const std::vector<Case> cases = {
        {2, 1, "FINAL"},          {2, 2, "FINAL"},         {2, 4, "FINAL"},         {2, 9, "FINAL"},
        {4, 1, "SEMIFINALS"},     {4, 2, "FINAL"},         {4, 3, std::nullopt},    {8, 1, "QUARTERFINALS"},
        {8, 2, "SEMIFINALS"},     {8, 3, "FINAL"},         {8, 4, std::nullopt},    {16, 1, "ROUND OF 16"},
        {16, 2, "QUARTERFINALS"}, {16, 3, "SEMIFINALS"},   {16, 4, "FINAL"},        {16, 5, std::nullopt},
        {16, 0, std::nullopt},    {6, 1, std::nullopt},    {32, 1, std::nullopt}};
    for (const Case& c : cases) {
        ZorbelTournament t(Participants(c.participants), true);
        // Only the number is changed, not the pairs, so the label must come from the starting
        // count and the round. With 16 players in round 3, eight matches are still drawn, yet 16 /
        // 2 / 2 = 4 remain by count, hence "SEMIFINALS".
        t.roundNumber = c.round;
        EXPECT_EQ(t.GetRoundLabel(), c.label) << c.participants << " participants, round " << c.round;
    }
}

TEST(ZorbelTournamentCounts, OnlyPowersOfTwoUpTo16AreSupported) {
    // The range takes in a negative count, zero, one and 32, a power of two that is still refused.
    for (int n = -1; n <= 33; ++n)
        EXPECT_EQ(ZorbelTournament::IsSupportedParticipantCount(n), n == 2 || n == 4 || n == 8 || n == 16) << n;
}

TEST(ZorbelTournamentCounts, AnOddCountLeavesOneOutButKeepsEveryoneListed) {
    LogCapture log;
    ZorbelTournament t(Participants(5), true);
    // Five players make 5 / 2 = 2 matches, and the fifth has no opponent but stays in the starting
    // list.
    EXPECT_EQ(t.matches().size(), 2u);
    EXPECT_EQ(t.startingPlayers().size(), 5u);
    EXPECT_TRUE(log.Has("Init matches : 5 players, 2 matches"));
}

}  // namespace
}  // namespace zorbel
