/*
 * Exercises lifetime play statistics and the access switches against a key-value store held in
 * memory. Each test writes through the static recorders or straight into the store and then reads
 * back, so the store is the only state that links the calls. Values set directly by key take the
 * place of damaged saved data. The save counter shows that neither recording nor switching flushes
 * the store.
 */
#include "flow/PlayerStats.hpp"
#include "flow/SettingsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/MemoryStore.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(PlayerStatsTest, WordsKeepTheirCountTheLongestAndTheFastest) {
    MemoryStore store;
    const PlayerStats::Lifetime none = PlayerStats::Read(store);
    EXPECT_EQ(none.wordsPlayed, 0);
    EXPECT_EQ(none.longestWord, "");
    EXPECT_FALSE(none.fastestSeconds);
    struct Word {
        const char* word;
        double seconds;
    };
    // Characters, not bytes: "café" is four letters, shorter than "cafés".
    for (const Word& w : {Word{"café", 3.2}, Word{"cat", 1.25}, Word{"cafés", 4}, Word{"dog", 2}, Word{"ant", 1.25}})
        PlayerStats::RecordWord(store, w.word, w.seconds);
    const PlayerStats::Lifetime life = PlayerStats::Read(store);
    // "café" opens both records, "cat" takes the fastest with 1.25, "cafés" takes the longest,
    // "dog" changes only the count, and "ant" equals 1.25 without replacing "cat".
    EXPECT_EQ(life.wordsPlayed, 5);
    EXPECT_EQ(life.longestWord, "cafés");
    EXPECT_EQ(life.fastestWord, "cat") << "a tie keeps the first";
    ASSERT_TRUE(life.fastestSeconds);
    EXPECT_DOUBLE_EQ(*life.fastestSeconds, 1.25);
    EXPECT_EQ(store.SaveCount(), 0) << "flushed with the level's end, not word by word";
}

TEST(PlayerStatsTest, LostTurnsCountByLetterTheMostFirstAndDamageIsLeftOut) {
    MemoryStore store;
    for (char32_t letter : {U'q', U'z', U'q', U'é', U'z', U'q', U'b'}) PlayerStats::RecordLostTurn(store, letter);
    // Equal counts are ordered by letter, not by time of recording: é was lost before b, yet b
    // comes first.
    EXPECT_THAT(PlayerStats::Read(store).lostByLetter,
                ElementsAre(Pair(U'q', 3), Pair(U'z', 2), Pair(U'b', 1), Pair(U'é', 1)));
    // Three parts break the form of one letter and a positive count: "xy" has two letters, -1 is
    // below zero and "k=" has no number.
    store.SetString(PlayerStats::lostLettersKey, "q=2,xy=3,z=-1,k=,b=1");
    LogCapture capture;
    EXPECT_THAT(PlayerStats::Read(store).lostByLetter, ElementsAre(Pair(U'q', 2), Pair(U'b', 1)));
    for (const char* part : {"\"xy=3\"", "\"z=-1\"", "\"k=\""})
        EXPECT_TRUE(capture.HasSubstring(std::string("Stored lost letters hold ") + part)) << part;
    PlayerStats::RecordLostTurn(store, U'b');
    // The new turn lifts b from 1 to 2, level with q, so the tie puts b ahead in the stored text.
    EXPECT_EQ(store.GetString(PlayerStats::lostLettersKey), "b=2,q=2") << "a damaged part is dropped when rewritten";
}

TEST(SettingsManagerTest, ThePlayersAccessSwitchesStartOffAndReadOnlyOneAsOn) {
    MemoryStore store;
    for (const auto& s : SettingsManager::accessSwitches) {
        EXPECT_FALSE(SettingsManager::Get(store, s.access)) << s.key;
        EXPECT_EQ(store.GetKind(s.key), StoredKind::Absent) << "reading stores nothing";
    }
    EXPECT_EQ(SettingsManager::TimerFactor(store), 1.0f);
    EXPECT_EQ(SettingsManager::TextFactor(store), 1.0f);
    SettingsManager::Set(store, SettingsManager::Access::MoreTime, true);
    SettingsManager::Set(store, SettingsManager::Access::LargeText, true);
    EXPECT_EQ(store.GetInt("moreTimeSettings"), 1);
    EXPECT_EQ(SettingsManager::TimerFactor(store), 1.5f);
    EXPECT_EQ(SettingsManager::TextFactor(store), 1.25f);
    // Neither value counts as on: 2 is an integer other than 1, and "1" is text.
    store.SetInt("colourSafeSettings", 2);
    store.SetString("reducedMotionSettings", "1");
    EXPECT_FALSE(SettingsManager::Get(store, SettingsManager::Access::ColourSafe));
    EXPECT_FALSE(SettingsManager::Get(store, SettingsManager::Access::ReducedMotion));
    EXPECT_EQ(store.SaveCount(), 0);
}

}  // namespace
}  // namespace zorbel
