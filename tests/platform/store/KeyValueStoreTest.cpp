// The rules every store keeps, run against each store. Each case is checked on the
// live store and again after a Save and a restart, so the file-backed store is
// held to what it wrote, not only to what it remembers.
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/WebStorageStore.hpp"

#include "platform/store/MapWebStorage.hpp"
#include "platform/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using store_test::TempFolder;

// How each store is opened, and what a restart after a Save looks like for it.
template <class Store>
struct Opener;

// With no file to reopen, the same object plays the restarted store: dropping unsaved changes
// leaves just what Save recorded.
template <>
struct Opener<MemoryStore> {
    std::unique_ptr<MemoryStore> store = std::make_unique<MemoryStore>();
    KeyValueStore& Current() { return *store; }
    KeyValueStore& SaveAndRestart() {
        EXPECT_TRUE(store->Save());
        store->DiscardUnsaved();
        return *store;
    }
};

template <>
struct Opener<SqliteStore> {
    // Declared before store because the store's path is built from it. Members are destroyed in
    // reverse order, so the store goes before the folder.
    TempFolder folder;
    std::unique_ptr<SqliteStore> store = std::make_unique<SqliteStore>(folder / "prefs.db");
    KeyValueStore& Current() { return *store; }
    KeyValueStore& SaveAndRestart() {
        EXPECT_TRUE(store->Save());
        // Closes the old store before the file is opened again. Assigning directly would construct
        // the new store while the old one still had the file. References to the old store dangle
        // from here on.
        store.reset();
        store = std::make_unique<SqliteStore>(folder / "prefs.db");
        return *store;
    }
};

template <>
struct Opener<WebStorageStore> {
    // Survives the restart while only the store on top of it is rebuilt, so what is read back
    // afterwards must have been written here. Like the folder above, it has to outlive the store.
    store_test::MapWebStorage storage;
    std::unique_ptr<WebStorageStore> store = std::make_unique<WebStorageStore>(storage);
    KeyValueStore& Current() { return *store; }
    KeyValueStore& SaveAndRestart() {
        EXPECT_TRUE(store->Save());
        store.reset();
        store = std::make_unique<WebStorageStore>(storage);
        return *store;
    }
};

// Gives the tests one interface over all the stores. gtest makes a new fixture for each test, so
// no test sees another's Opener. Test bodies reach these members through this-> because the base
// class depends on the template parameter.
template <class Store>
class KeyValueStoreTest : public ::testing::Test {
protected:
    KeyValueStore& store() { return opener_.Current(); }
    // For the file and web stores this replaces the store object, so use the returned reference
    // and drop older ones.
    KeyValueStore& SaveAndRestart() { return opener_.SaveAndRestart(); }

    // Runs check on the live store, then after a Save and a restart.
    template <class Check>
    void BothBeforeAndAfterRestart(Check check) {
        {
            // The inner braces end this trace before the next one begins; otherwise a failure
            // after the restart would carry both labels.
            SCOPED_TRACE("live");
            check(store());
        }
        SCOPED_TRACE("after Save and restart");
        // The check runs a second time here, so it should only read: anything written in the first
        // run would be saved and change what the second sees.
        check(SaveAndRestart());
    }

private:
    Opener<Store> opener_;
};

using Stores = ::testing::Types<MemoryStore, SqliteStore, WebStorageStore>;
// Runs each test below once per listed store. A new store needs an entry in the list and its own
// Opener specialisation.
TYPED_TEST_SUITE(KeyValueStoreTest, Stores);

TYPED_TEST(KeyValueStoreTest, AnAbsentKeyGivesTheCallersDefault) {
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_EQ(s.GetInt("currentLevel"), 0);
        EXPECT_EQ(s.GetInt("currentLevel", 1), 1);
        EXPECT_EQ(s.GetString("wordListVersion"), "");
        EXPECT_EQ(s.GetString("wordListVersion", "none"), "none");
        // Asked after the reads with defaults, so it also shows that handing out a default does
        // not store it.
        EXPECT_FALSE(s.HasKey("currentLevel"));
        EXPECT_EQ(s.GetKind("currentLevel"), StoredKind::Absent);
    });
}

TYPED_TEST(KeyValueStoreTest, EachGetterReadsOnlyItsOwnKind) {
    this->store().SetInt("asInt", 5);
    this->store().SetString("asString", "5");
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_EQ(s.GetKind("asInt"), StoredKind::Int);
        EXPECT_EQ(s.GetInt("asInt", 9), 5);
        // The wrong kind gives the caller's default, just as an absent key does, while HasKey
        // still says true. Only GetKind tells which getter will find the value.
        EXPECT_EQ(s.GetString("asInt", "default"), "default");
        EXPECT_TRUE(s.HasKey("asInt"));

        // A string that spells a number is still a string: no getter converts.
        EXPECT_EQ(s.GetKind("asString"), StoredKind::String);
        EXPECT_EQ(s.GetString("asString", "default"), "5");
        EXPECT_EQ(s.GetInt("asString", 9), 9);
        EXPECT_TRUE(s.HasKey("asString"));
    });
}

TYPED_TEST(KeyValueStoreTest, SettingTheOtherKindReplacesTheValue) {
    // Covers both directions, int to string and string to int. A store that kept the kinds apart
    // could leave the old value behind, and GetInt would then still find 1.
    this->store().SetInt("soundSettings", 1);
    this->store().SetString("soundSettings", "on");
    this->store().SetString("vibrationSettings", "off");
    this->store().SetInt("vibrationSettings", 0);
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_EQ(s.GetKind("soundSettings"), StoredKind::String);
        EXPECT_EQ(s.GetString("soundSettings"), "on");
        EXPECT_EQ(s.GetInt("soundSettings", -1), -1);
        EXPECT_EQ(s.GetKind("vibrationSettings"), StoredKind::Int);
        // The default of -1 tells a stored 0 from a missing value.
        EXPECT_EQ(s.GetInt("vibrationSettings", -1), 0);
        EXPECT_EQ(s.GetString("vibrationSettings", "default"), "default");
    });
}

TYPED_TEST(KeyValueStoreTest, KeysAndValuesComeBackByteForByte) {
    struct Case {
        std::string key;
        StoredValue value;
    };
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold only "a".
    const std::string nul("a\0b", 3);
    // Values at the limits of int, and strings that break careless storage: empty, with quotes or
    // SQL text, with a zero byte, beyond ASCII, or very long. "level", "Level" and "level " must
    // remain three keys holding 1, 2 and 3, so keys may be neither case-folded nor trimmed.
    const std::vector<Case> cases = {
        {"currentLevel", INT_MAX},
        {"inGameCurrency", INT_MIN},
        {"zero", 0},
        {"minus one", -1},
        {"", std::string("the empty key")},
        {"empty value", std::string()},
        {"level", 1},
        {"Level", 2},
        {"level ", 3},
        {"it's", std::string("quote ' and \" and ?1 and :name")},
        {"'); DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {nul, nul},
        {"caf\xC3\xA9", std::string("\xF0\x9F\x92\xA3 bomb")},
        {"long", std::string(100000, 'z')},
    };
    for (const auto& c : cases) {
        // get_if returns null when the variant holds a string, which selects the other setter.
        if (const int* number = std::get_if<int>(&c.value))
            this->store().SetInt(c.key, *number);
        else
            this->store().SetString(c.key, std::get<std::string>(c.value));
    }
    this->BothBeforeAndAfterRestart([&](KeyValueStore& s) {
        for (const auto& c : cases) {
            SCOPED_TRACE("key \"" + c.key + "\"");
            if (const int* number = std::get_if<int>(&c.value)) {
                EXPECT_EQ(s.GetKind(c.key), StoredKind::Int);
                // The default 12345 is not in the table, so a lost value cannot pass for a stored
                // one.
                EXPECT_EQ(s.GetInt(c.key, 12345), *number);
            } else {
                EXPECT_EQ(s.GetKind(c.key), StoredKind::String);
                EXPECT_EQ(s.GetString(c.key, "default"), std::get<std::string>(c.value));
            }
        }
        // Neither key was stored. "LEVEL" would be found if lookups ignored case, and "a" if the
        // key with the zero byte had been cut short.
        EXPECT_FALSE(s.HasKey("LEVEL"));
        EXPECT_FALSE(s.HasKey("a"));
    });
}

TYPED_TEST(KeyValueStoreTest, ALaterWriteReplacesASavedValue) {
    this->store().SetInt("currentLevel", 3);
    // The 3 is already saved when 4 is written, so the next Save has to update an existing entry
    // rather than add one.
    this->SaveAndRestart().SetInt("currentLevel", 4);
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) { EXPECT_EQ(s.GetInt("currentLevel"), 4); });
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
    this->store().SetInt("currentLevel", 3);
    this->store().SetString("wordListVersion", "1.3");
    // Valid only until the next restart, which happens inside BothBeforeAndAfterRestart, so s must
    // not be used after that call. The lambda's own s is a different reference.
    KeyValueStore& s = this->SaveAndRestart();
    s.DeleteKey("currentLevel");
    // Deleting a key that was never stored is allowed and must not create it.
    s.DeleteKey("never stored");
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("currentLevel"));
        EXPECT_EQ(s.GetInt("currentLevel", 1), 1);
        EXPECT_FALSE(s.HasKey("never stored"));
        EXPECT_EQ(s.GetString("wordListVersion"), "1.3");
    });
}

TYPED_TEST(KeyValueStoreTest, TheLastOfSeveralChangesBeforeASaveIsWhatStays) {
    this->store().SetInt("saved then deleted", 1);
    this->store().SetInt("deleted then set", 1);
    KeyValueStore& s = this->SaveAndRestart();
    // Three histories between two saves: a saved key changed then deleted, a saved key deleted
    // then set to another kind, and a new key set then deleted. Only the last change to a key may
    // count, so just "deleted then set" remains, holding "back".
    s.SetInt("saved then deleted", 2);
    s.DeleteKey("saved then deleted");
    s.DeleteKey("deleted then set");
    s.SetString("deleted then set", "back");
    s.SetInt("set then deleted", 3);
    s.DeleteKey("set then deleted");
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_EQ(s.GetKind("saved then deleted"), StoredKind::Absent);
        EXPECT_EQ(s.GetString("deleted then set"), "back");
        EXPECT_EQ(s.GetKind("set then deleted"), StoredKind::Absent);
    });
}

TYPED_TEST(KeyValueStoreTest, DeleteAllRemovesSavedKeysAndKeepsLaterWrites) {
    this->store().SetInt("currentLevel", 3);
    this->store().SetInt("inGameCurrency", 40);
    KeyValueStore& s = this->SaveAndRestart();
    s.SetString("unsaved", "x");
    // Must clear the saved keys and the pending "unsaved" alike, but not the write that follows.
    // If Save applied the clearing after that write, the 5 would be lost too.
    s.DeleteAll();
    s.SetInt("inGameCurrency", 5);
    this->BothBeforeAndAfterRestart([](KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("currentLevel"));
        EXPECT_FALSE(s.HasKey("unsaved"));
        EXPECT_EQ(s.GetInt("inGameCurrency"), 5);
    });
}

TYPED_TEST(KeyValueStoreTest, SaveSucceedsWithAndWithoutChanges) {
    // Saves with nothing to write, then with one change, then again with nothing new. Each
    // succeeds, so callers need not track whether anything changed.
    EXPECT_TRUE(this->store().Save());
    this->store().SetInt("currentLevel", 2);
    EXPECT_TRUE(this->store().Save());
    EXPECT_TRUE(this->store().Save());
}

}  // namespace
}  // namespace zorbel
