// The file-backed store facing files it cannot use: the player's progress is never
// destroyed, the error names the file, and the game goes on.
#include "platform/store/SqliteStore.hpp"
#include "platform/store/SqliteStoreFile.hpp"

#include "platform/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using store_test::ErrorLinesWith;
using store_test::LinesAt;
using store_test::NamesStartingWith;
using store_test::ReadFile;
using store_test::TempFolder;
using store_test::WriteFile;

constexpr const char* kAsidePrefix = "prefs.db.corrupt-";

std::string RandomBytes(std::size_t count) {
    std::mt19937 engine(20241229);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(engine() & 0xff);
    return bytes;
}

// Runs sql on the file with SQLite directly, as a hand edit or another program would.
void RunSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Where a table's or an index's first page starts in the file.
std::size_t RootPageOffset(const std::filesystem::path& path, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?1",
                       -1, &query, nullptr);
    sqlite3_bind_text(query, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::size_t offset = 0;
    if (sqlite3_step(query) == SQLITE_ROW)
        offset = static_cast<std::size_t>(sqlite3_column_int(query, 0) - 1) * sqlite3_column_int(query, 1);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return offset;
}

// Overwrites the cell pointers of the page at offset, which breaks the b-tree there.
std::string DamagePage(std::string bytes, std::size_t offset) {
    for (std::size_t i = offset + 8; i < offset + 200; ++i) bytes[i] = '\xff';
    return bytes;
}

int CountRows(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

class SqliteStoreBadInputTest : public ::testing::Test {
protected:
    // Makes a sound store at `sound`, with enough in it to span several pages.
    std::string SoundStoreBytes() {
        {
            SqliteStore store(sound);
            store.SetInt("currentLevel", 12);
            for (int i = 0; i < 60; ++i) store.SetString("padding" + std::to_string(i), std::string(300, 'p'));
        }
        return ReadFile(sound);
    }

    TempFolder folder;
    const std::filesystem::path path = folder / "prefs.db";
    const std::filesystem::path sound = folder / "sound.db";
};

// A small store whose index has lost the row of currentLevel: the index page of a copy
// made before currentLevel was written, put into the file made after. Only the full
// integrity check sees it; reads of the table still find every row.
std::string IndexMissingARow(const std::filesystem::path& scratch) {
    {
        SqliteStore store(scratch);
        store.SetInt("inGameCurrency", 40);
        store.SetInt("soundSettings", 0);
    }
    const std::string before = ReadFile(scratch);
    { SqliteStore(scratch).SetInt("currentLevel", 12); }
    std::string after = ReadFile(scratch);
    const std::size_t index = RootPageOffset(scratch, "sqlite_autoindex_prefs_1");
    after.replace(index, 4096, before.substr(index, 4096));
    return after;
}

TEST_F(SqliteStoreBadInputTest, ADamagedFileIsKeptAsideAndWhatItsTableStillHoldsIsCarriedOver) {
    const std::string bytes = SoundStoreBytes();
    ASSERT_GT(bytes.size(), 3u * 4096u);
    const std::size_t tablePage = RootPageOffset(sound, "prefs");
    const std::size_t indexPage = RootPageOffset(sound, "sqlite_autoindex_prefs_1");
    ASSERT_GT(tablePage, 0u);
    ASSERT_GT(indexPage, 0u);
    const std::string lostRow = IndexMissingARow(folder / "scratch.db");
    struct Case {
        const char* name;
        std::function<std::string()> bytes;  // what is on disk; a null result writes nothing
        std::function<void(const std::filesystem::path&)> make = nullptr;
        int carriedLevel = 0;  // the stored level read out of it; 0 when nothing could be
    };
    const std::vector<Case> cases = {
        {"text", [] { return std::string("currentLevel=12\n"); }},
        {"random bytes", [] { return RandomBytes(5000); }},
        {"database header then noise", [] { return std::string("SQLite format 3\0", 16) + RandomBytes(8000); }},
        {"truncated to half", [&] { return bytes.substr(0, bytes.size() / 2); }},
        {"truncated to the first page", [&] { return bytes.substr(0, 4096); }},
        {"truncated inside the header", [&] { return bytes.substr(0, 100); }},
        {"damaged table page", [&] { return DamagePage(bytes, tablePage); }},
        // Reading every row never touches the index; only the integrity check sees this.
        {"damaged index page", [&] { return DamagePage(bytes, indexPage); }, nullptr,
         12},
        {"index that lost a row", [&] { return lostRow; }, nullptr, 12},
        // A write through that index finds no row and adds a second one; the later row is the newer value.
        {"index that lost a row, written again", [&] { return lostRow; },
         [](const std::filesystem::path& p) {
             RunSql(p, "INSERT OR REPLACE INTO prefs VALUES ('currentLevel', 13);");
         },
         13},
        {"database of something else", nullptr,
         [](const std::filesystem::path& p) { RunSql(p, "CREATE TABLE prefs (name TEXT, score REAL);"); }},
        {"another program's tables", nullptr,
         [](const std::filesystem::path& p) {
             RunSql(p, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
         }},
        {"another program's table beside ours", nullptr,
         [](const std::filesystem::path& p) {
             RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); CREATE TABLE scores (n);"
                       "INSERT INTO prefs VALUES ('currentLevel', 12);");
         },
         12},
        // Each of these refuses some write of ours (a string value, a later key), so every Save would fail.
        {"strict prefs table", nullptr,
         [](const std::filesystem::path& p) {
             RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER) STRICT;"
                       "INSERT INTO prefs VALUES ('currentLevel', 12);");
         },
         12},
        {"prefs table with a check", nullptr,
         [](const std::filesystem::path& p) {
             RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value CHECK (typeof(value) = 'integer'));"
                       "INSERT INTO prefs VALUES ('currentLevel', 12);");
         },
         12},
        {"prefs table with an integer key", nullptr,
         [](const std::filesystem::path& p) { RunSql(p, "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        if (c.bytes) WriteFile(path, c.bytes());
        if (c.make) c.make(path);
        const std::string original = ReadFile(path);

        LogCapture capture;
        {
            SqliteStore store(path);
            EXPECT_TRUE(store.IsOpen());
            EXPECT_EQ(store.GetInt("currentLevel", 1), c.carriedLevel ? c.carriedLevel : 1);
            store.SetInt("wordListVersion", 2);
            EXPECT_TRUE(store.Save());
        }
        const std::vector<std::string> aside = NamesStartingWith(folder.path(), kAsidePrefix);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(folder / aside[0]), original);
        EXPECT_EQ(ErrorLinesWith(capture, {path.string() + " ", (folder / aside[0]).string()}), 1);

        capture.Clear();
        SqliteStore reopened(path);
        EXPECT_EQ(reopened.GetInt("wordListVersion"), 2);
        EXPECT_EQ(reopened.GetInt("currentLevel", 1), c.carriedLevel ? c.carriedLevel : 1);
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST_F(SqliteStoreBadInputTest, AFileKeptAsideEarlierIsNeverReplaced) {
    WriteFile(path, "first damaged file");
    { SqliteStore store(path); }
    WriteFile(path, "second damaged file");
    { SqliteStore store(path); }
    WriteFile(path, "third damaged file");
    { SqliteStore store(path); }

    std::vector<std::string> kept;
    for (const auto& name : NamesStartingWith(folder.path(), kAsidePrefix)) kept.push_back(ReadFile(folder / name));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file", "second damaged file", "third damaged file"}));
}

// SQLite plays back or discards the journals it can read while it opens a file, so
// whatever journal is still there when a file goes aside is one it could not, and
// it goes with its file rather than wait beside the fresh one.
TEST_F(SqliteStoreBadInputTest, KeepingAFileAsideTakesItsJournalsAlong) {
    WriteFile(path, "not a database");
    WriteFile(folder / "prefs.db-journal", "its journal");
    WriteFile(folder / "prefs.db-wal", "its log");
    std::string error;
    const std::filesystem::path aside = SqliteStoreFile::KeepAside(path, error);
    ASSERT_FALSE(aside.empty()) << error;
    EXPECT_EQ(aside.parent_path(), folder.path());
    EXPECT_EQ(NamesStartingWith(folder.path(), "prefs.db"),
              (std::vector<std::string>{aside.filename().string(), aside.filename().string() + "-journal",
                                        aside.filename().string() + "-wal"}));
    EXPECT_EQ(ReadFile(aside), "not a database");
    EXPECT_EQ(ReadFile(aside.string() + "-journal"), "its journal");
    EXPECT_EQ(ReadFile(aside.string() + "-wal"), "its log");
}

TEST_F(SqliteStoreBadInputTest, DamageFoundBySaveKeepsTheFileAsideAndWritesEveryValueAfresh) {
    SqliteStore store(path);
    store.SetInt("currentLevel", 5);
    store.SetString("wordListVersion", "1.3");
    ASSERT_TRUE(store.Save());
    // Overwritten in place while the store is open, as a failing disk would.
    const std::string garbage = RandomBytes(static_cast<std::size_t>(std::filesystem::file_size(path)));
    WriteFile(path, garbage);

    LogCapture capture;
    store.SetInt("inGameCurrency", 30);
    EXPECT_TRUE(store.Save());
    const std::vector<std::string> aside = NamesStartingWith(folder.path(), kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(folder / aside[0]), garbage);
    EXPECT_EQ(ErrorLinesWith(capture, {path.string() + " ", (folder / aside[0]).string()}), 1);

    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("currentLevel"), 5);
    EXPECT_EQ(reopened.GetString("wordListVersion"), "1.3");
    EXPECT_EQ(reopened.GetInt("inGameCurrency"), 30);
}

TEST_F(SqliteStoreBadInputTest, RowsOfAnotherKindAreSkippedWithAWarningAndLeftUntilWritten) {
    { SqliteStore store(path); }
    RunSql(path,
           "INSERT INTO prefs VALUES ('currentLevel', 4), ('wordListVersion', '1.3'), ('real', 1.5),"
           " ('blob', x'00ff'), ('null', NULL), ('too big', 4294967296), (x'6b6579', 1);");

    LogCapture capture;
    {
        SqliteStore store(path);
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.GetInt("currentLevel"), 4);
        EXPECT_EQ(store.GetString("wordListVersion"), "1.3");
        for (const std::string key : {"real", "blob", "null", "too big"}) {
            EXPECT_EQ(store.GetKind(key), StoredKind::Absent) << key;
            EXPECT_TRUE(capture.HasSubstring("\"" + key + "\"")) << key;
        }
        EXPECT_EQ(store.GetKind("key"), StoredKind::Absent);
        EXPECT_EQ(LinesAt(capture, LogLevel::Warning), 5);
        EXPECT_EQ(LinesAt(capture, LogLevel::Error), 0);
        EXPECT_TRUE(NamesStartingWith(folder.path(), kAsidePrefix).empty());
        EXPECT_EQ(CountRows(path), 7);

        store.SetInt("real", 2);
        store.DeleteKey("blob");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(CountRows(path), 6);
    EXPECT_EQ(SqliteStore(path).GetInt("real"), 2);
}

TEST_F(SqliteStoreBadInputTest, AFolderOrFileThatCannotBeMadeIsAnErrorLineAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> prepare;
        bool needsPermissions = false;
    };
    const std::vector<Case> cases = {
        {"data folder below a plain file",
         [&] {
             WriteFile(folder / "file", "x");
             return folder / "file" / "data" / "prefs.db";
         }},
        {"data folder without write permission",
         [&] {
             std::filesystem::create_directories(folder / "locked");
             std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_exec);
             return folder / "locked" / "data" / "prefs.db";
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not stop root.
        if (c.needsPermissions && ::geteuid() == 0) continue;
        const std::filesystem::path where = c.prepare();
        LogCapture capture;
        SqliteStore store(where);
        EXPECT_FALSE(store.IsOpen());
        EXPECT_EQ(ErrorLinesWith(capture, {where.string()}), 1);
        store.SetInt("currentLevel", 2);
        EXPECT_EQ(store.GetInt("currentLevel"), 2);
        capture.Clear();
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ErrorLinesWith(capture, {where.string()}), 1);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

// A link planted at the store's name or a journal's made SQLite write the player's values
// into whatever it led to (another user's file); a folder at a journal's name stopped every
// open, and a pipe at the file's name held the game. Whatever holds such a name now goes
// aside, nothing behind it is written, and the store opens a file of its own.
TEST_F(SqliteStoreBadInputTest, ANameThatHoldsNoFileIsKeptAsideAndNeverWrittenThrough) {
    const std::filesystem::path victim = folder / "victim.db";
    const std::filesystem::path journal = folder / "prefs.db-journal";
    struct Case {
        const char* name;
        std::filesystem::path at;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a link to another store", path, [&] { std::filesystem::create_symlink(victim, path); }},
        {"a link to a file not there yet", path, [&] { std::filesystem::create_symlink(folder / "new.db", path); }},
        {"a folder", path, [&] { std::filesystem::create_directory(path); }},
        {"a pipe", path, [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a journal that is a folder", journal, [&] { std::filesystem::create_directory(journal); }},
        {"a journal that is a link", journal, [&] { std::filesystem::create_symlink(victim, journal); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        {
            SqliteStore other(victim);
            other.SetInt("currentLevel", 7);
        }
        const std::string victimBytes = ReadFile(victim);
        c.make();
        const auto planted = std::filesystem::symlink_status(c.at).type();

        LogCapture capture;
        {
            SqliteStore store(path);
            EXPECT_TRUE(store.IsOpen());
            EXPECT_EQ(store.GetInt("currentLevel", 1), 1) << "nothing is read through the link";
            store.SetInt("currentLevel", 3);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(ReadFile(victim), victimBytes);
        EXPECT_FALSE(std::filesystem::exists(folder / "new.db"));
        const std::vector<std::string> aside = NamesStartingWith(folder.path(), c.at.filename().string() + ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(folder / aside[0]).type(), planted);
        EXPECT_EQ(ErrorLinesWith(capture, {c.at.string(), (folder / aside[0]).string()}), 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(SqliteStore(path).GetInt("currentLevel"), 3);
    }
}

// SQLite cannot open a file whose full path is longer than its limit: every Save of such a
// store failed with "unable to open database file". The limit is exact, and the error says it.
TEST_F(SqliteStoreBadInputTest, AStorePathPastSqlitesLimitIsRefusedWithItsLength) {
    // Folders of up to 200 characters, the most a name may have on most file systems.
    auto pathOfLength = [&](std::size_t length) {
        const std::string tail = "/prefs.db";
        std::string p = std::filesystem::weakly_canonical(folder.path()).string();
        while (p.size() + tail.size() < length) {
            const std::size_t room = length - tail.size() - p.size();
            std::size_t part = std::min<std::size_t>(room, 201);
            if (room - part == 1) --part;  // a lone "/" would be no folder
            p += "/" + std::string(part - 1, 'd');
        }
        std::filesystem::create_directories(p);
        return std::filesystem::path(p + tail);
    };
    const std::size_t longest = SqliteStoreFile::LongestPath();
    const std::filesystem::path fits = pathOfLength(longest);
    const std::filesystem::path past = pathOfLength(longest + 1);
    ASSERT_EQ(fits.string().size(), longest);
    ASSERT_EQ(past.string().size(), longest + 1);

    EXPECT_EQ(SqliteStoreFile::PathTooLong(fits), "");
    {
        SqliteStore store(fits);
        EXPECT_TRUE(store.IsOpen());
        store.SetInt("currentLevel", 2);
        EXPECT_TRUE(store.Save());
    }
    LogCapture capture;
    SqliteStore store(past);
    EXPECT_FALSE(store.IsOpen());
    const std::string expected = "its path is " + std::to_string(longest + 1) +
                                 " characters long, and a store file opens at no more than " + std::to_string(longest);
    EXPECT_EQ(SqliteStoreFile::PathTooLong(past), expected);
    EXPECT_EQ(ErrorLinesWith(capture, {past.string(), expected}), 1);
}

}  // namespace
}  // namespace zorbel
