// The file-backed store's durability: what an orderly quit, a restart and a
// process killed with SIGKILL leave on disk.
#include "platform/store/SqliteStore.hpp"

#include "platform/files/Files.hpp"
#include "platform/store/KillingVfs.hpp"
#include "platform/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using store_test::ChildProcess;
using store_test::LinesAt;
using store_test::TempFolder;

class SqliteStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    const std::filesystem::path path = folder / "prefs.db";
};

TEST_F(SqliteStoreTest, TheDefaultFileIsPrefsDbInTheDataFolderWhichItCreates) {
    const std::filesystem::path data = folder / "nested" / "data";
    Files::SetDataPath(data);
    struct Restore {
        ~Restore() { Files::SetDataPath({}); }
    } restore;
    {
        SqliteStore store;
        EXPECT_EQ(store.Path(), data / "prefs.db");
        EXPECT_TRUE(store.IsOpen());
        store.SetInt("currentLevel", 4);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SqliteStore(data / "prefs.db").GetInt("currentLevel"), 4);
}

TEST_F(SqliteStoreTest, AnOrderlyCloseSavesWhatWasNotSavedYet) {
    {
        SqliteStore store(path);
        store.SetInt("soundSettings", 0);
        store.SetString("wordListVersion", "1.3");
    }
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("soundSettings", 1), 0);
    EXPECT_EQ(reopened.GetString("wordListVersion"), "1.3");
}

TEST_F(SqliteStoreTest, OpeningASoundFileLogsNothing) {
    { SqliteStore(path).SetInt("currentLevel", 2); }
    LogCapture capture;
    SqliteStore reopened(path);
    EXPECT_TRUE(reopened.IsOpen());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SqliteStoreTest, AnEmptyFileIsAFreshStoreAndIsNotKeptAside) {
    store_test::WriteFile(path, "");
    LogCapture capture;
    SqliteStore store(path);
    EXPECT_TRUE(store.IsOpen());
    store.SetInt("currentLevel", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(store_test::NamesStartingWith(folder.path(), "prefs.db.corrupt").empty());
}

TEST_F(SqliteStoreTest, AfterSigkillFlushedValuesAreThereAndUnflushedOnesAreNot) {
    {
        SqliteStore seed(path);
        seed.SetInt("currentLevel", 1);
        seed.SetInt("inGameCurrency", 10);
        seed.SetInt("vibrationSettings", 1);
    }
    ChildProcess child([&](int reports) {
        SqliteStore store(path);
        store.SetInt("currentLevel", 7);
        store.SetString("wordListVersion", "1.3");
        store.DeleteKey("inGameCurrency");
        const bool saved = store.Save();
        store.SetInt("currentLevel", 8);
        store.SetInt("inGameCurrency", 50);
        store.SetString("wordListVersion", "9.9");
        store.SetInt("soundSettings", 0);
        store.DeleteKey("vibrationSettings");
        ChildProcess::Report(reports, saved);
        ChildProcess::WaitForKill();
    });
    bool saved = false;
    ASSERT_TRUE(child.Read(saved));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(child.Kill());

    LogCapture capture;
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("currentLevel"), 7);
    EXPECT_EQ(reopened.GetString("wordListVersion"), "1.3");
    EXPECT_FALSE(reopened.HasKey("inGameCurrency"));
    EXPECT_FALSE(reopened.HasKey("soundSettings"));
    EXPECT_EQ(reopened.GetInt("vibrationSettings"), 1);
    EXPECT_EQ(LinesAt(capture, LogLevel::Error), 0);
}

// A Save killed before each of its changes to the disk in turn, from the first to
// past the last: the file holds all of the Save or none of it, and once a kill
// point leaves all of it, every later one does too.
TEST_F(SqliteStoreTest, ASigkillAtAnyStepOfASaveLeavesAllOfItOrNone) {
    constexpr int kKeys = 40;
    auto text = [](int round) { return std::string(600, static_cast<char>('a' + round)); };
    auto fill = [&](KeyValueStore& store, int round) {
        for (int k = 0; k < kKeys; ++k) {
            store.SetInt("n" + std::to_string(k), round);
            // Many pages per Save, so there are many steps to stop it at.
            store.SetString("s" + std::to_string(k), text(round));
        }
        store.SetInt("added in round " + std::to_string(round), round);
        store.DeleteKey("added in round " + std::to_string(round - 1));
    };
    std::vector<int> outcomes;  // the round the file holds after each kill point
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed before change " + std::to_string(killAt));
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        {
            SqliteStore seed(path);
            fill(seed, 1);
        }
        ChildProcess child([&](int reports) {
            store_test::killing_vfs::Install();
            SqliteStore store(path);
            fill(store, 2);
            store_test::killing_vfs::Arm(killAt);
            const bool saved = store.Save();
            ChildProcess::Report(reports, saved);
            ChildProcess::WaitForKill();
        });
        bool saved = false;
        const bool finished = child.Read(saved);
        ASSERT_TRUE(child.Kill());
        ASSERT_TRUE(!finished || saved);

        LogCapture capture;
        SqliteStore reopened(path);
        const int round = reopened.GetInt("n0");
        ASSERT_TRUE(round == 1 || round == 2) << round;
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(reopened.GetInt("n" + std::to_string(k)), round) << k;
            EXPECT_EQ(reopened.GetString("s" + std::to_string(k)), text(round)) << k;
        }
        EXPECT_EQ(reopened.GetInt("added in round " + std::to_string(round)), round);
        EXPECT_FALSE(reopened.HasKey("added in round " + std::to_string(3 - round)));
        EXPECT_EQ(LinesAt(capture, LogLevel::Error), 0);
        outcomes.push_back(round);
        if (finished) break;
        ASSERT_LT(killAt, 1000) << "the Save never finished";
    }
    ASSERT_GE(outcomes.size(), 4u);
    EXPECT_EQ(outcomes.front(), 1);
    EXPECT_EQ(outcomes.back(), 2);
    EXPECT_TRUE(std::is_sorted(outcomes.begin(), outcomes.end()));
}

// Power loss cannot be made here; what the test can see is that every step a Save and a
// file kept aside take is one the disk is told to keep: the commit waits for the disk
// (EXTRA), the journal's removal is synced into its folder, and so is the rename aside.
TEST_F(SqliteStoreTest, ASaveAndAFileKeptAsideAreSyncedIntoTheirFolder) {
    namespace vfs = store_test::killing_vfs;
    std::vector<std::filesystem::path> synced;
    Files::WatchFolderSyncs([&](const std::filesystem::path& folder) { synced.push_back(folder); });
    vfs::Install();
    struct Restore {
        ~Restore() {
            vfs::Uninstall();
            Files::WatchFolderSyncs(nullptr);
        }
    } restore;
    {
        SqliteStore store(path);
        EXPECT_EQ(store.SynchronousMode(), 3);  // EXTRA
        store.SetInt("currentLevel", 3);
        vfs::deletesWithFolderSync = 0;
        ASSERT_TRUE(store.Save());
        EXPECT_GE(vfs::deletesWithFolderSync, 1);
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
    }
    store_test::WriteFile(path, "not a database");
    synced.clear();
    { SqliteStore store(path); }
    EXPECT_EQ(store_test::NamesStartingWith(folder.path(), "prefs.db.corrupt-").size(), 1u);
    EXPECT_NE(std::find(synced.begin(), synced.end(), folder.path()), synced.end());
}

// Another program holds the file's lock while the game starts (a backup, a database tool):
// the run goes on in memory, tries the file again at every Save, and once it opens reads
// what the file holds before writing, so the level stored there is never taken back.
TEST_F(SqliteStoreTest, AFileLockedAtStartIsOpenedByALaterSaveWithoutLosingWhatItHolds) {
    {
        SqliteStore seed(path);
        seed.SetInt("currentLevel", 8);
        seed.SetInt("inGameCurrency", 500);
        seed.SetInt("soundSettings", 0);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture capture;
    SqliteStore store(path, 0);
    store.KeepHighest("currentLevel");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store_test::ErrorLinesWith(capture, {path.string(), "locked"}), 1);
    store.SetInt("currentLevel", 2);
    store.SetInt("vibrationSettings", 0);
    capture.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store_test::ErrorLinesWith(capture, {path.string()}), 1);
    EXPECT_EQ(store.FailedSaves(), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.GetInt("currentLevel"), 8);
    EXPECT_EQ(store.GetInt("inGameCurrency"), 500);
    // The run goes on counting its own levels; none of them is written below the file's.
    store.SetInt("currentLevel", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SqliteStore(path).GetInt("currentLevel"), 8);
    store.SetInt("currentLevel", 9);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.FailedSaves(), 1);

    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("currentLevel"), 9);
    EXPECT_EQ(reopened.GetInt("inGameCurrency"), 500);
    EXPECT_EQ(reopened.GetInt("soundSettings", 1), 0);
    EXPECT_EQ(reopened.GetInt("vibrationSettings", 1), 0);
}

}  // namespace
}  // namespace zorbel
