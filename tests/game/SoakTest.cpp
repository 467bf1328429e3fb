#include "support/GameFixture.hpp"

#include "game/ZorbelTournament.hpp"
#include "platform/files/Files.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace zorbel::testing {
namespace {

// Seeded games of every kind with a bot on the human seat that answers, dawdles,
// mistypes, repeats played words, leaves a valid word unsubmitted or gives up.
// Every game must end, and once its level and main scene are gone nothing may
// be left running for them. ZORBEL_SOAK_GAMES sets the number of games.
// ZORBEL_SOAK_WORD_LIST names a word-list file to play on instead of the tiny
// one (the shipped list, an older one), to count how often a computer finds no
// word for its letter there; the count is printed either way.
class SoakTest : public GameFixture {
protected:
    enum class Plan { Answer, LeaveUnsubmitted, WrongThenAnswer, RepeatThenAnswer, GiveUp };

    void SetUp() override {
        GameFixture::SetUp();
        const char* path = std::getenv("ZORBEL_SOAK_WORD_LIST");
        if (!path || !*path) return;
        const auto text = Files::ReadAllBytes(path);
        ASSERT_TRUE(text) << path;
        folder.Write("Dictionary/oxford5000.txt", *text);
        listWords = true;
    }

    /// A word for the human seat: from the tiny list, or from the loaded list when playing on another.
    std::string SoakWord() const {
        if (!listWords) return FreshWord();
        for (int tries = 0; tries < 20; ++tries) {
            const auto word = dictionary->GetRandomWord(RuleLetter(), 3, 8);
            if (word && controller->IsValidWordThisRound(*word)) return *word;
        }
        return {};
    }

    static int Games() {
        const char* n = std::getenv("ZORBEL_SOAK_GAMES");
        return n ? std::atoi(n) : 200;
    }

    static LevelOptions Options(std::uint64_t seed) {
        LevelOptions o;
        o.seed = seed;
        Random::InitState(seed * 7919 + 1);
        o.isTournament = Random::Range(0, 3) == 0;
        static constexpr int sizes[] = {2, 4, 8, 16};
        o.participants = o.isTournament ? sizes[Random::Range(0, 4)] : Random::Range(2, 17);
        o.fixedTimer = Random::Range(0, 4) == 0;
        o.useRandomLetter = Random::Range(0, 2) == 0;
        o.changeRuleAfterEachPlayer = Random::Range(0, 3) == 0;
        return o;
    }

    /// The bot's move for the frame; a turn's plan and timing are drawn when the turn begins.
    void Bot() {
        if (!HumanHoldsBomb()) {
            turnSeen = false;
            return;
        }
        ZorbelPlayer& human = *AsPlayer(controller->actualPlayer());
        if (!turnSeen) {
            turnSeen = true;
            plan = static_cast<Plan>(Random::Range(0, 5));
            actAt = world.clock().time() + Random::Range(0.0f, 0.8f) * controller->currentRound()->duration();
            acted = false;
        }
        if (acted || world.clock().time() < actAt) return;
        acted = true;
        const std::string fresh = SoakWord();
        switch (plan) {
        case Plan::Answer:
            if (!fresh.empty()) HumanTypes(fresh);
            break;
        case Plan::LeaveUnsubmitted:
            if (!fresh.empty()) HumanTypes(fresh, false);
            break;
        case Plan::WrongThenAnswer:
            HumanTypes("qq");
            for (int i = 0; i < 3; ++i) human.PlayerDeletedLetter();
            if (!fresh.empty()) HumanTypes(fresh);
            break;
        case Plan::RepeatThenAnswer: {
            const std::string last = controller->GetLastWord();
            HumanTypes(last);
            for (std::size_t i = 0; i <= last.size(); ++i) human.PlayerDeletedLetter();
            if (!fresh.empty()) HumanTypes(fresh);
            break;
        }
        case Plan::GiveUp:
            break;
        }
    }

    /// Unloads the level and the main scene, then checks that nothing of them runs on.
    void Unload() {
        world.DestroyImmediate(controller->gameObject());
        world.DestroyImmediate(*world.Find("Main"));
        world.Step(1.0 / 60);
        EXPECT_EQ(world.routines().Count(), 0u);
        EXPECT_EQ(world.tweens().ActiveCount(), 0u);
        world.Advance(3);  // anything left holding a gone object would touch it now
        for (const auto& line : log.Lines()) {
            computerTurns += line.text.starts_with("Current player = AI Player");
            constexpr std::string_view kNoWord = "Could not get word starting with ";
            if (line.text.starts_with(kNoWord)) ++noWordByLetter[line.text[kNoWord.size()]];
        }
        log.Clear();
    }

    bool listWords = false;
    int computerTurns = 0;
    std::map<char, int> noWordByLetter;
    bool turnSeen = false;
    Plan plan = Plan::Answer;
    double actAt = 0;
    bool acted = false;
};

TEST_F(SoakTest, SeededGamesAllEndAndLeaveNothingRunning) {
    const int games = Games();
    int ended = 0, unloadedMidGame = 0, won = 0;
    for (int seed = 1; seed <= games; ++seed) {
        const LevelOptions o = Options(static_cast<std::uint64_t>(seed));
        SCOPED_TRACE(::testing::Message() << "seed " << seed << (o.isTournament ? " tournament " : " table ")
                                          << o.participants);
        StartLevel(o);
        // One game in twenty is unloaded mid-play, at a random moment: during a turn,
        // a bomb flight, a coin flight or a steal.
        const bool cut = Random::Range(0, 20) == 0;
        const double cutAt = world.clock().time() + Random::Range(1.0f, 40.0f);
        const bool finished = RunUntil([&] {
            Bot();
            return GameOver() || (cut && world.clock().time() >= cutAt);
        }, 1200);
        ASSERT_TRUE(finished) << "the game did not end";
        if (GameOver()) {
            ++ended;
            won += ScoreManager::GetLevelWon();
        } else {
            ++unloadedMidGame;
        }
        Unload();
        if (::testing::Test::HasFailure()) break;
    }
    int noWord = 0;
    std::string letters;
    for (const auto& [letter, count] : noWordByLetter) {
        noWord += count;
        letters += fmt::format(" {0} {1}", letter, count);
    }
    std::printf("soak: %d games, %d computer turns, %d without a word for the letter%s\n", games, computerTurns,
                noWord, letters.c_str());
    EXPECT_EQ(ended + unloadedMidGame, games);
    // On the tiny list the computers run dry and lose too; on a full one they may never.
    if (!listWords) {
        EXPECT_GT(won, 0);
        EXPECT_LT(won, ended);
    }
}

}  // namespace
}  // namespace zorbel::testing
