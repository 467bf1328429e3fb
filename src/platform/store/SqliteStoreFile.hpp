#pragma once
// One open SQLite store file: a table of keys and values, read whole when the
// store opens and changed in one transaction per Save. It reports what went
// wrong instead of logging it (only the rows it has to skip are logged here),
// because only the store knows whether the values it holds in memory can be
// written to a fresh file.
#include "platform/store/KeyValueStore.hpp"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zorbel {

class SqliteStoreFile {
public:
    /// Damaged: not a database, a failed integrity check, or a database that is not a
    /// store of ours; it should be kept aside. Failed: anything else (locked, unreadable,
    /// read-only, disk full): the file may be sound and is left alone.
    enum class Status { Ok, Damaged, Failed };
    struct Outcome {
        Status status = Status::Ok;
        std::string message;
        bool ok() const { return status == Status::Ok; }
    };
    using KeySet = std::set<std::string, std::less<>>;

    ~SqliteStoreFile();
    SqliteStoreFile(const SqliteStoreFile&) = delete;
    SqliteStoreFile& operator=(const SqliteStoreFile&) = delete;

    /// How long a statement waits for another process's lock before it fails.
    static constexpr int kBusyTimeoutMs = 2000;

    /// Opens the file, making an empty store when there is none, and checks it before
    /// anything is written to it: its pages and indexes, and that it holds our table and
    /// nothing else. A symbolic link at its name is not followed (the folders on the way
    /// may be links). `file` is set only when the outcome is Ok.
    static Outcome Open(const std::filesystem::path& path, std::unique_ptr<SqliteStoreFile>& file,
                        int busyTimeoutMs = kBusyTimeoutMs);

    /// Reads what can still be read from the prefs table of a file that failed to open as
    /// Damaged, by a walk of the table itself (an index may be the damaged part), with
    /// the row rules of Load; a later row of a key wins over an earlier one. Stops at the
    /// first unreadable page, keeping the rows before it. Changes nothing in the file.
    static StoredValues Salvage(const std::filesystem::path& path);

    /// Reads every row into values. A row whose key is not text, or whose value is neither
    /// an int nor a string, is skipped with a warning and left in the file as it is.
    Outcome Load(StoredValues& values);

    /// The file's synchronous setting as SQLite numbers it (3 = EXTRA).
    int SynchronousMode() const;

    /// In one transaction: removes every row first when clearFirst, then writes each of
    /// keys as values holds it, deleting the keys that values does not hold. All or nothing;
    /// the commit returns once the disk has it.
    Outcome Write(const StoredValues& values, const KeySet& keys, bool clearFirst);

    /// The longest path, links resolved, at which SQLite opens a store file.
    static std::size_t LongestPath();
    /// Why the store file at this path can never be opened for the length of its path
    /// (links resolved), or empty when it can.
    static std::string PathTooLong(const std::filesystem::path& path);
    /// The names SQLite would open for the store at path (the file and its journals) that
    /// hold something other than a regular file: a link, a folder, a pipe, a device.
    static std::vector<std::filesystem::path> NonFilesAt(const std::filesystem::path& path);

    /// Renames the file, and any journal beside it, to a name no file has yet:
    /// "<name>.corrupt-<UTC time>", then "-2", "-3"... An earlier file kept aside is never
    /// replaced, and the folder is synced before it returns. Returns the new path, or an
    /// empty path with error set.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string& error);

private:
    SqliteStoreFile(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    Outcome Failure(int code) const;
    Outcome Exec(const char* sql);
    Outcome CheckIntegrity();
    Outcome CheckSchema();
    Outcome PrepareStatements();
    Outcome WriteRow(const StoredValues& values, const std::string& key);

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace zorbel
