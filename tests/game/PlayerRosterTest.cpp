/*
 * Checks how PlayerRoster picks the participants of a game and which level sizes it refuses.
 * ChoosePlayerDetails draws on several services of the main scene: the settings for the human's
 * place, the fake names and flags, and the models. The fixture sets all of them up with a fixed
 * seed, while one test outside it runs without a world to check the fallbacks. The chosen list
 * feeds a ZorbelTournament, from which the human's current match is read back.
 */
#include "game/FakeFlags.hpp"
#include "game/FakeNames.hpp"
#include "game/GameSettings.hpp"
#include "game/PlayerColors.hpp"
#include "game/PlayerRoster.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zorbel {
namespace {

Prefab Model(const std::string& name) {
    return Prefab(name, [name](World& w, Transform* parent) -> GameObject& { return w.CreateObject(name, parent); });
}

class PlayerRosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(17);
        // The names outlive a single world, so they are reset before each test and again in
        // TearDown. Otherwise names used up or replaced in one test would carry over into the
        // next.
        FakeNames::ResetToDefaults();
        World::BuildScope scope(world);
        GameObject& main = world.CreateObject("main");
        settings = &main.AddComponent<GameSettings>();
        auto& flags = main.AddComponent<FakeFlags>();
        // Ten flags are just enough for the largest list below, which has ten opponents and
        // expects each to have a flag of its own.
        for (int i = 0; i < 10; ++i) flags.sprites.push_back("flags/" + std::to_string(i));
        auto& colors = main.AddComponent<PlayerColors>();
        colors.playerModel = Model("models/player");
        // Three models are fewer than the five opponents used below, which forces the roster to
        // start over in the shuffled list.
        colors.enemyModels = {Model("models/a"), Model("models/b"), Model("models/c")};
    }
    void TearDown() override { FakeNames::ResetToDefaults(); }
    World world;
    GameSettings* settings = nullptr;
};

// The settings are left untouched here, so the human's index 1 is their default.
TEST_F(PlayerRosterTest, FourParticipantsWithTheHumanSecond) {
    const auto list = PlayerRoster::ChoosePlayerDetails(4);
    ASSERT_EQ(list.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const PlayerDetails& p = *list[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.isAi, i != 1) << i;
        EXPECT_EQ(p.currentScore, 0);
        EXPECT_TRUE(p.stillInGame);
        EXPECT_FALSE(p.lostThisRound);
    }
    EXPECT_EQ(list[1]->name, "YOU");
    EXPECT_EQ(list[1]->flag, "");
    EXPECT_EQ(list[1]->characterModel.name(), "models/player");
    for (int i : {0, 2, 3}) {
        const PlayerDetails& p = *list[static_cast<std::size_t>(i)];
        EXPECT_NE(p.name, "YOU");
        // Names handed to opponents contain no space.
        EXPECT_EQ(p.name.find(' '), std::string::npos);
        // rfind with position 0 can match only at the start, so a result of 0 means that the flag
        // begins with "flags/".
        EXPECT_EQ(p.flag.rfind("flags/", 0), 0u);
        EXPECT_NE(p.characterModel.name(), "models/player");
    }
}

TEST_F(PlayerRosterTest, TheHumansPlaceComesFromTheSettings) {
    // Set before the list is chosen, since the place is read during that call.
    settings->playerStartDefaultIndex = 0;
    const auto list = PlayerRoster::ChoosePlayerDetails(2);
    EXPECT_FALSE(list[0]->isAi);
    EXPECT_TRUE(list[1]->isAi);
}

TEST_F(PlayerRosterTest, OpponentsTakeTheShuffledModelsInTurn) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::InitState(seed);
        // Opponents count separately from seats: opponent k gets shuffled model k % 3, so
        // opponents 3 and 4 repeat the models of opponents 0 and 1. The human at index 1 does not
        // use up a turn.
        const auto list = PlayerRoster::ChoosePlayerDetails(6);  // five opponents, three models
        std::vector<std::string> models;
        for (const auto& p : list)
            if (p->isAi) models.push_back(p->characterModel.name());
        ASSERT_EQ(models.size(), 5u);
        // The first three opponents cover all three models before one is used again.
        EXPECT_EQ(std::set<std::string>(models.begin(), models.begin() + 3).size(), 3u);
        EXPECT_EQ(models[3], models[0]);
        EXPECT_EQ(models[4], models[1]);
    }
}

TEST_F(PlayerRosterTest, OpponentsGetDifferentNamesAndFlags) {
    // Eleven participants with one human leave ten opponents, and a set of size 10 means that none
    // of them share a name or a flag.
    const auto list = PlayerRoster::ChoosePlayerDetails(11);
    std::set<std::string> names, flags;
    for (const auto& p : list)
        if (p->isAi) {
            names.insert(p->name);
            flags.insert(p->flag);
        }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(flags.size(), 10u);
}

TEST_F(PlayerRosterTest, TheHumansMatchComesHumanFirst) {
    // These record which side of the match the human was drawn on. Both must occur within the 30
    // seeds, or the test would not show that the pair is swapped when the human is side b.
    bool humanWasB = false, humanWasA = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        ZorbelTournament t(PlayerRoster::ChoosePlayerDetails(8), true);
        const Match m = *t.GetPlayerMatch();
        (m.a->isAi ? humanWasB : humanWasA) = true;
        const auto [human, opponent] = PlayerRoster::GetCurrentTournamentRoundPlayerDetails(t);
        EXPECT_FALSE(human->isAi);
        EXPECT_TRUE(opponent->isAi);
        EXPECT_EQ(opponent, t.GetPlayerOpponent());
    }
    EXPECT_TRUE(humanWasA);
    EXPECT_TRUE(humanWasB);
}

TEST_F(PlayerRosterTest, NoMatchOnceTheHumanIsOut) {
    ZorbelTournament t(PlayerRoster::ChoosePlayerDetails(4), true);
    t.PlayerLost();
    // Once the human is out the result is a pair of null pointers and no exception, so callers
    // have to check before using either.
    const auto [human, opponent] = PlayerRoster::GetCurrentTournamentRoundPlayerDetails(t);
    EXPECT_EQ(human, nullptr);
    EXPECT_EQ(opponent, nullptr);
}

// Having no world also means having no settings, and the human still sits at index 1. Opponents
// then get an empty flag and an invalid model, which callers must test with valid() before
// building from it.
TEST(PlayerRosterBareTest, WithoutTheMainScenesServicesOpponentsGoPlain) {
    const auto list = PlayerRoster::ChoosePlayerDetails(3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[1]->isAi);
    EXPECT_EQ(list[0]->flag, "");
    EXPECT_FALSE(list[0]->characterModel.valid());
}

// One level to check: its mode, the number of participants, the human's index and whether
// CheckLevel should let it pass.
struct LevelCase {
    bool isTournament;
    int count;
    int human;
    bool accepted;
};

class PlayerRosterLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PlayerRosterLevels, RefuseWhatTheBracketOrRosterCannotServe) {
    const LevelCase& c = GetParam();
    if (c.accepted) {
        EXPECT_NO_THROW(PlayerRoster::CheckLevel("levels/level3.json", c.isTournament, c.count, c.human));
        return;
    }
    try {
        PlayerRoster::CheckLevel("levels/level3.json", c.isTournament, c.count, c.human);
        FAIL() << c.count << " participants, human at " << c.human;
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), "levels/level3.json");
        // The participant count is the field blamed even when the human's index is what does not
        // fit, as with index 2 in a bracket of two.
        EXPECT_EQ(e.field(), "tournamentPlayerCount");
        EXPECT_NE(std::string(e.what()).find(std::to_string(c.count)), std::string::npos) << e.what();
    }
}

// Brackets accept 2, 4, 8 and 16; 32 is refused although it is a power of two. Plain tables need
// at least two participants but no power of two, so 3 and 5 pass. The human's index has to be
// below the count: index 5 of 5 is refused, index 0 of 2 is fine.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerRosterLevels,
    ::testing::Values(LevelCase{true, 2, 1, true}, LevelCase{true, 4, 1, true}, LevelCase{true, 8, 1, true},
                      LevelCase{true, 16, 1, true}, LevelCase{true, 5, 1, false}, LevelCase{true, 6, 1, false},
                      LevelCase{true, 32, 1, false}, LevelCase{true, 0, 1, false}, LevelCase{true, 2, 2, false},
                      LevelCase{false, 5, 1, true}, LevelCase{false, 3, 1, true}, LevelCase{false, 1, 0, false},
                      LevelCase{false, 5, 5, false}, LevelCase{false, 2, 0, true}));

TEST(PlayerRosterLevelMessage, SaysWhatWasExpected) {
    try {
        PlayerRoster::CheckLevel("levels/level3.json", true, 5, 1);
        FAIL();
    } catch (const LayoutError& e) {
        // Compares the full text, so the order of file, field, expectation and actual count is
        // fixed here, whereas the cases above look only for the count.
        EXPECT_STREQ(e.what(),
                     "levels/level3.json: tournamentPlayerCount: expected 2, 4, 8 or 16 participants for a knockout "
                     "bracket, got 5");
    }
}

}  // namespace
}  // namespace zorbel
