// The browser's store over the page's storage: what it does with an item it
// cannot read, a storage that refuses writes, and a second tab saving beside it.
#include "platform/store/WebStorageStore.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/MapWebStorage.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorbel {
namespace {

using store_test::MapWebStorage;
// Name of the item the store reads and writes; a damaged copy is kept under this name followed by
// .corrupt- and a suffix.
constexpr const char* kItem = "zorbel.prefs";

// Searching from position 0 only accepts the prefix at the very start, so the live item, which
// lacks the .corrupt- part, is not counted.
std::vector<std::string> AsideNames(const MapWebStorage& storage) {
    std::vector<std::string> names;
    for (const auto& [name, value] : storage.items)
        if (name.rfind(std::string(kItem) + ".corrupt-", 0) == 0) names.push_back(name);
    return names;
}

// Both fragments have to stand on the same Error line; two lines holding one fragment each count
// as none.
int ErrorLinesNaming(const LogCapture& capture, const std::string& a, const std::string& b) {
    int count = 0;
    for (const auto& line : capture.Lines())
        if (line.level == LogLevel::Error && line.text.find(a) != std::string::npos &&
            line.text.find(b) != std::string::npos)
            ++count;
    return count;
}

TEST(WebStorageStoreTest, AnItemThatIsNotAnObjectIsKeptAsideWholeAndTheDefaultsPlay) {
    // The first two do not parse as JSON, while [1, 2] and 7 parse but are not objects; they are
    // expected to end the same way.
    for (const std::string damaged : {"{\"currentLevel\": 4", "garbage", "[1, 2]", "7", ""}) {
        SCOPED_TRACE(damaged);
        MapWebStorage storage;
        storage.items[kItem] = damaged;
        // The store reads, sets aside and logs in its constructor, so the capture has to be in
        // place before the store is built.
        LogCapture capture;
        WebStorageStore store(storage);
        EXPECT_EQ(store.GetInt("currentLevel", 1), 1);
        const auto aside = AsideNames(storage);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(storage.items[aside[0]], damaged);
        // Setting aside is a move: the damaged text no longer stands under the item's own name,
        // which leaves that name free for the next save.
        EXPECT_FALSE(storage.items.count(kItem));
        EXPECT_EQ(ErrorLinesNaming(capture, kItem, aside[0]), 1);

        store.SetInt("currentLevel", 2);
        EXPECT_TRUE(store.Save());
        // A second store built on the same storage can only know the 2 if the save reached the
        // storage; the first store's memory plays no part.
        EXPECT_EQ(WebStorageStore(storage).GetInt("currentLevel"), 2);
        EXPECT_EQ(AsideNames(storage).size(), 1u);
    }
}

TEST(WebStorageStoreTest, AValueOfNoStoredKindIsKeptAsideAndItsKeyReadsAsAbsent) {
    struct Case {
        const char* value;
    };
    // Stored numbers have to be whole and fit 32 bits: 2147483648 is one above the largest int and
    // -2147483649 one below the smallest. 1e3 equals 1000, but nlohmann reads a number with an
    // exponent as floating point, so it is refused like 1.5.
    for (const Case c : std::vector<Case>{{"1.5"}, {"true"}, {"null"}, {"[3]"}, {"{\"a\": 1}"}, {"2147483648"},
                                          {"-2147483649"}, {"1e3"}}) {
        SCOPED_TRACE(c.value);
        MapWebStorage storage;
        // One bad value sits beside two good ones, as in {"currentLevel": 1.5, "inGameCurrency":
        // 35, "wordListVersion": "2"}, so the test can tell losing one key from losing the whole
        // item.
        storage.items[kItem] =
            std::string("{\"currentLevel\": ") + c.value + ", \"inGameCurrency\": 35, \"wordListVersion\": \"2\"}";
        LogCapture capture;
        WebStorageStore store(storage);
        EXPECT_EQ(store.GetKind("currentLevel"), StoredKind::Absent);
        EXPECT_EQ(store.GetInt("inGameCurrency"), 35);
        EXPECT_EQ(store.GetString("wordListVersion"), "2");
        const auto aside = AsideNames(storage);
        ASSERT_EQ(aside.size(), 1u);
        // The copy holds the bad key alone. Comparing parsed values rather than text leaves the
        // store free to choose its own spacing.
        EXPECT_EQ(nlohmann::json::parse(storage.items[aside[0]]),
                  nlohmann::json::parse(std::string("{\"currentLevel\": ") + c.value + "}"));
        EXPECT_EQ(ErrorLinesNaming(capture, kItem, aside[0]), 1);
        // The item is written back without it, so the next start finds nothing to set aside.
        capture.Clear();
        WebStorageStore reopened(storage);
        EXPECT_EQ(reopened.GetInt("inGameCurrency"), 35);
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(AsideNames(storage).size(), 1u);
    }
}

TEST(WebStorageStoreTest, DamageSetAsideTwiceInOneSecondKeepsBothCopies) {
    MapWebStorage storage;
    storage.items[kItem] = "first";
    { WebStorageStore store(storage); }
    // The first store has already moved its damage away, so this is a fresh item, and its copy
    // needs a name that does not replace the earlier one.
    storage.items[kItem] = "second";
    { WebStorageStore store(storage); }
    std::vector<std::string> kept;
    for (const auto& name : AsideNames(storage)) kept.push_back(storage.items[name]);
    // Which copy comes first by name is not promised, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST(WebStorageStoreTest, DamageThatCannotBeKeptAsideIsNeverWrittenOver) {
    MapWebStorage storage;
    storage.items[kItem] = "not json";
    // The storage is full before the store is built, so the attempt to set the damage aside fails
    // in the constructor.
    storage.full = true;
    LogCapture capture;
    WebStorageStore store(storage);
    EXPECT_TRUE(capture.HasSubstring("could not be kept aside"));
    store.SetInt("currentLevel", 3);
    // The save has to fail while the damage has no copy, since writing would destroy the only one.
    // The new level stays readable from memory.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(storage.items[kItem], "not json");
    EXPECT_EQ(store.GetInt("currentLevel"), 3);

    storage.full = false;
    // With room again the same call does both jobs: the damage gets its copy and the level 3, set
    // while the storage was full, is written.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(AsideNames(storage).size(), 1u);
    EXPECT_EQ(WebStorageStore(storage).GetInt("currentLevel"), 3);
}

TEST(WebStorageStoreTest, AFullQuotaFailsTheSaveAndKeepsTheChangesForTheNext) {
    MapWebStorage storage;
    WebStorageStore store(storage);
    // Filled only after the store was built, so it is the save that meets the full quota and not
    // the start.
    storage.full = true;
    store.SetInt("inGameCurrency", 25);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.FailedSaves(), 1);
    EXPECT_TRUE(capture.HasSubstring("the quota is full"));
    storage.full = false;
    EXPECT_TRUE(store.Save());
    // The 25 was set once, before the failed save, so it must still have been marked as unsaved
    // for the second save to write it.
    EXPECT_EQ(WebStorageStore(storage).GetInt("inGameCurrency"), 25);
}

TEST(WebStorageStoreTest, StorageThePageMayNotUseKeepsValuesInMemory) {
    MapWebStorage storage;
    storage.available = false;
    LogCapture capture;
    WebStorageStore store(storage);
    EXPECT_TRUE(capture.HasSubstring("storage is switched off"));
    store.SetInt("currentLevel", 2);
    EXPECT_EQ(store.GetInt("currentLevel"), 2);
    EXPECT_FALSE(store.Save());
    // The same store object saves once the storage is back, so what the constructor found must not
    // be taken as final.
    storage.available = true;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(WebStorageStore(storage).GetInt("currentLevel"), 2);
}

TEST(WebStorageStoreTest, TwoTabsEachWriteOnlyWhatTheyChangedAndTheLevelNeverGoesDown) {
    MapWebStorage storage;
    WebStorageStore first(storage);
    // Both stores start from the empty storage, so the second holds an outdated picture by the
    // time it saves.
    WebStorageStore second(storage);
    first.KeepHighest("currentLevel");
    second.KeepHighest("currentLevel");
    first.SetInt("currentLevel", 5);
    first.SetInt("soundSettings", 0);
    ASSERT_TRUE(first.Save());
    second.SetInt("currentLevel", 2);
    second.SetInt("inGameCurrency", 7);
    LogCapture capture;
    // The second tab brings level 2 and currency 7 to a storage holding level 5 and sound 0. The
    // higher level wins, the currency is added, and the sound setting, which this tab never
    // touched, stays as it was.
    ASSERT_TRUE(second.Save());
    EXPECT_TRUE(capture.HasSubstring("kept currentLevel at 5 instead of lowering it to 2"));

    WebStorageStore reopened(storage);
    EXPECT_EQ(reopened.GetInt("currentLevel"), 5);
    // The fallback of 1 differs from the stored 0, so a lost key would show up as 1 instead of
    // passing unnoticed.
    EXPECT_EQ(reopened.GetInt("soundSettings", 1), 0);
    EXPECT_EQ(reopened.GetInt("inGameCurrency"), 7);
    // Saving also brings the other tab's value into this store's memory, without reopening it.
    EXPECT_EQ(second.GetInt("soundSettings", 1), 0);
}

TEST(WebStorageStoreTest, ASaveWithNothingChangedWritesNothing) {
    MapWebStorage storage;
    WebStorageStore store(storage);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(storage.writes, 0);
    store.SetInt("currentLevel", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    // Three saves but one write: the first had no change to store, and the third came after the
    // second had already stored it.
    EXPECT_EQ(storage.writes, 1);
}

}  // namespace
}  // namespace zorbel
