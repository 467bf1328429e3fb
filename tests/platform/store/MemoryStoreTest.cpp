// What the in-memory store adds for tests: a count of flushes and a crash that
// forgets everything since the last one.
#include "platform/store/MemoryStore.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(MemoryStoreTest, CountsEverySaveWhetherOrNotAnythingChanged) {
    MemoryStore store;
    EXPECT_EQ(store.SaveCount(), 0);
    store.SetInt("soundSettings", 1);
    EXPECT_EQ(store.SaveCount(), 0);
    store.Save();
    // Nothing changed between these two calls, so the expected 2 shows that the count follows
    // calls to Save rather than actual writes.
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
}

TEST(MemoryStoreTest, TellsWhetherWritesWaitForASave) {
    MemoryStore store;
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("currentLevel", 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    // The key is part of the saved state by now, so removing it is itself a change that waits for
    // a Save.
    store.DeleteKey("currentLevel");
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST(MemoryStoreTest, ACrashForgetsEveryChangeSinceTheLastSave) {
    MemoryStore store;
    store.SetInt("currentLevel", 2);
    store.SetInt("inGameCurrency", 10);
    store.Save();
    // One change of each kind follows: an overwrite, a deletion and a new key. The discard has to
    // bring back 2 and 10 and drop the added key.
    store.SetInt("currentLevel", 3);
    store.DeleteKey("inGameCurrency");
    store.SetString("wordListVersion", "1.3");
    store.DiscardUnsaved();
    EXPECT_EQ(store.GetInt("currentLevel"), 2);
    EXPECT_EQ(store.GetInt("inGameCurrency"), 10);
    EXPECT_FALSE(store.HasKey("wordListVersion"));

    // Clearing the store is undone too, and a second discard still returns to the same single
    // Save.
    store.DeleteAll();
    store.DiscardUnsaved();
    EXPECT_EQ(store.GetInt("currentLevel"), 2);
}

}  // namespace
}  // namespace zorbel
