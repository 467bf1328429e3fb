#include "platform/store/SqliteStoreFile.hpp"

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/LogBudget.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace zorbel {
namespace {

// The one table a store of ours holds, as SQLite keeps its statement. The text has not
// changed since the first file was written, so any other text is not a store of ours.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)";

constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

SqliteStoreFile::Outcome Classify(int code, const std::string& message) {
    const int primary = code & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {damaged ? SqliteStoreFile::Status::Damaged : SqliteStoreFile::Status::Failed, message};
}

// A database that opens but whose table is not ours answers our fixed statements
// with a plain SQLITE_ERROR ("no such column"); it is no store of ours, so it is
// kept aside like a damaged one rather than written into.
SqliteStoreFile::Outcome NotOurs(SqliteStoreFile::Outcome outcome) {
    outcome.status = SqliteStoreFile::Status::Damaged;
    outcome.message = "not a store of this game: " + outcome.message;
    return outcome;
}

const char* ColumnTypeName(int type) {
    switch (type) {
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_BLOB: return "a blob";
        case SQLITE_NULL: return "NULL";
        default: return "of an unknown type";
    }
}

// The file's folder with its links resolved, and the file's own name as it is: SQLite's
// no-follow flag refuses a link anywhere on the path, and the player may have made the
// data folder a link, but a link at the file's own name is never followed.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(
        std::filesystem::absolute(path.has_parent_path() ? path.parent_path() : ".", ec), ec);
    return ec ? path : folder / path.filename();
}

bool AnyExists(const std::string& base) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(base, ec))) return true;
    for (const char* suffix : kJournalSuffixes)
        if (std::filesystem::exists(std::filesystem::symlink_status(base + suffix, ec))) return true;
    return false;
}

// Moves from to the free name to. link() refuses to replace a name that appeared
// since AnyExists looked, so a file kept aside by another run in the same second
// survives; a file system without hard links falls back to a plain rename.
// Returns 0, EEXIST when the name is taken, or another errno.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return 0;
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    if (errno == EEXIST) return EEXIST;
    if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
    return errno;
}

// Steps through the rows of a "SELECT key, value" statement into values, skipping with a
// warning the rows no store value can hold. Returns the last step's code.
int ReadRows(sqlite3_stmt* select, const std::filesystem::path& path, StoredValues& values) {
    // A damaged file may hold thousands of such rows; a few say what is wrong.
    LogBudget log("store file " + path.string());
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            log.Warning("Store file {0}: skipped a row whose key is not text", path.string());
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int type = sqlite3_column_type(select, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select, 1);
            if (number >= INT_MIN && number <= INT_MAX) {
                values.insert_or_assign(std::move(key), static_cast<int>(number));
                continue;
            }
            log.Warning("Store file {0}: skipped key \"{1}\": {2} is outside the int range", path.string(), key,
                        number);
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select, 1));
            values.insert_or_assign(std::move(key), std::string(text ? text : "", text ? size : 0));
        } else {
            log.Warning("Store file {0}: skipped key \"{1}\": its value is {2}", path.string(), key,
                        ColumnTypeName(type));
        }
    }
    return code;
}

}  // namespace

SqliteStoreFile::~SqliteStoreFile() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
}

SqliteStoreFile::Outcome SqliteStoreFile::Open(const std::filesystem::path& path,
                                               std::unique_ptr<SqliteStoreFile>& file, int busyTimeoutMs) {
    file.reset();
    if (std::string tooLong = PathTooLong(path); !tooLong.empty()) return {Status::Failed, tooLong};
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(Resolved(path).c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code != SQLITE_OK) {
        // A link that appeared at the name since the store looked; the next open keeps it aside.
        if (sqlite3_extended_errcode(db) == SQLITE_CANTOPEN_SYMLINK) {
            sqlite3_close_v2(db);
            return {Status::Failed, "it is a symbolic link, which is not followed"};
        }
        Outcome outcome = Classify(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return outcome;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    std::unique_ptr<SqliteStoreFile> opened(new SqliteStoreFile(db, path));

    // The check comes before any statement of ours that could write, so a damaged
    // file is kept aside as it was found (SQLite may first have rolled back a journal
    // left by a crash, which is its own repair). The file is small: checking it at
    // every start costs next to nothing.
    if (Outcome outcome = opened->CheckIntegrity(); !outcome.ok()) return outcome;
    if (Outcome outcome = opened->CheckSchema(); !outcome.ok()) return outcome;
    // A rollback journal keeps the store one file at rest. FULL makes COMMIT wait for the
    // disk; EXTRA also syncs the folder once the journal is deleted, without which power
    // lost just after a Save can bring the journal back and roll the Save back with it.
    for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=EXTRA"})
        if (Outcome outcome = opened->Exec(pragma); !outcome.ok()) return outcome;
    const int created = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
                                     nullptr, nullptr, nullptr);
    if (created != SQLITE_OK) {
        Outcome outcome = opened->Failure(created);
        return (created & 0xff) == SQLITE_ERROR ? NotOurs(outcome) : outcome;
    }
    if (Outcome outcome = opened->PrepareStatements(); !outcome.ok()) return outcome;
    file = std::move(opened);
    return {};
}

SqliteStoreFile::Outcome SqliteStoreFile::Failure(int code) const { return Classify(code, sqlite3_errmsg(db_)); }

SqliteStoreFile::Outcome SqliteStoreFile::Exec(const char* sql) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Outcome{} : Failure(code);
}

SqliteStoreFile::Outcome SqliteStoreFile::CheckIntegrity() {
    sqlite3_stmt* check = nullptr;
    // The full check, not quick_check: only it compares the index with the table, and an
    // index that has lost a row makes every later write of that key a second row while
    // reads find the first. The file is a few pages, so the difference costs nothing.
    int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return Failure(code);
    std::string first;
    int rows = 0;
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        if (rows++ == 0) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            first = text ? text : "";
        }
    }
    Outcome outcome = code == SQLITE_DONE ? Outcome{} : Failure(code);
    sqlite3_finalize(check);
    if (!outcome.ok()) return outcome;
    if (rows == 1 && first == "ok") return {};
    return {Status::Damaged, "integrity check failed: " + first};
}

// Another program's tables, or a prefs table of another shape (STRICT, CHECK, typed
// columns) that would refuse some of our writes: neither is written into.
SqliteStoreFile::Outcome SqliteStoreFile::CheckSchema() {
    sqlite3_stmt* query = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &query, nullptr);
    if (code != SQLITE_OK) return Failure(code);
    std::string problem;
    while (problem.empty() && (code = sqlite3_step(query)) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
            return std::string(value ? value : "");
        };
        const std::string type = text(0), name = text(1), sql = text(2);
        if (type == "table" && name == "prefs") {
            if (sql != kCreateTable) problem = "its prefs table is not the game's (" + sql + ")";
        } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1")) {
            problem = "it holds " + type + " " + name;
        }
    }
    Outcome outcome = problem.empty() && code != SQLITE_DONE ? Failure(code) : Outcome{};
    sqlite3_finalize(query);
    if (!outcome.ok() || problem.empty()) return outcome;
    return {Status::Damaged, "not a store of this game: " + problem};
}

int SqliteStoreFile::SynchronousMode() const {
    sqlite3_stmt* query = nullptr;
    int mode = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA synchronous", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        mode = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    return mode;
}

SqliteStoreFile::Outcome SqliteStoreFile::PrepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT key, value FROM prefs"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
        if (code == SQLITE_OK) continue;
        Outcome outcome = Failure(code);
        return (code & 0xff) == SQLITE_ERROR ? NotOurs(outcome) : outcome;
    }
    return {};
}

SqliteStoreFile::Outcome SqliteStoreFile::Load(StoredValues& values) {
    sqlite3_reset(select_);
    const int code = ReadRows(select_, path_, values);
    Outcome outcome = code == SQLITE_DONE ? Outcome{} : Failure(code);
    sqlite3_reset(select_);
    return outcome;
}

StoredValues SqliteStoreFile::Salvage(const std::filesystem::path& path) {
    StoredValues values;
    sqlite3* db = nullptr;
    // Read-only: the file is about to be kept aside as it was found.
    if (sqlite3_open_v2(Resolved(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* scan = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs NOT INDEXED", -1, &scan, nullptr) == SQLITE_OK)
            ReadRows(scan, path, values);
        sqlite3_finalize(scan);
    }
    sqlite3_close_v2(db);
    return values;
}

SqliteStoreFile::Outcome SqliteStoreFile::WriteRow(const StoredValues& values, const std::string& key) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? erase_ : upsert_;
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (found != values.end()) {
        if (const int* number = std::get_if<int>(&found->second))
            sqlite3_bind_int(statement, 2, *number);
        else {
            const std::string& text = std::get<std::string>(found->second);
            sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    const int code = sqlite3_step(statement);
    Outcome outcome = code == SQLITE_DONE ? Outcome{} : Failure(code);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return outcome;
}

SqliteStoreFile::Outcome SqliteStoreFile::Write(const StoredValues& values, const KeySet& keys, bool clearFirst) {
    Outcome outcome = Exec("BEGIN IMMEDIATE");
    if (!outcome.ok()) return outcome;
    if (clearFirst) outcome = Exec("DELETE FROM prefs");
    for (auto key = keys.begin(); outcome.ok() && key != keys.end(); ++key) outcome = WriteRow(values, *key);
    if (outcome.ok()) outcome = Exec("COMMIT");
    if (!outcome.ok() && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return outcome;
}

std::size_t SqliteStoreFile::LongestPath() {
    // SQLite keeps a full path in a buffer of its limit, and makes the journal's name, 8
    // characters longer ("-journal"), from it: with a limit of 512 a path of 504 opens and
    // one of 505 does not.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int limit = vfs ? vfs->mxPathname : 512;
    return limit > 8 ? static_cast<std::size_t>(limit - 8) : 0;
}

std::string SqliteStoreFile::PathTooLong(const std::filesystem::path& path) {
    const std::size_t length = Resolved(path).string().size();
    if (length <= LongestPath()) return {};
    return "its path is " + std::to_string(length) + " characters long, and a store file opens at no more than " +
           std::to_string(LongestPath());
}

std::vector<std::filesystem::path> SqliteStoreFile::NonFilesAt(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> found;
    auto look = [&](const std::string& name) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(name, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            found.emplace_back(name);
    };
    look(path.string());
    for (const char* suffix : kJournalSuffixes) look(path.string() + suffix);
    return found;
}

std::filesystem::path SqliteStoreFile::KeepAside(const std::filesystem::path& path, std::string& error) {
    const std::string stamp = Files::KeepAsideStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = path.string() + ".corrupt-" + stamp;
        // A piece at a time: g++ 12 warns falsely (-Wrestrict) on "-" + std::to_string(...).
        if (attempt > 1) aside.append(1, '-').append(std::to_string(attempt));
        if (AnyExists(aside)) continue;
        const int moved = MoveWithoutReplacing(path.string(), aside);
        if (moved == EEXIST) continue;
        if (moved != 0) {
            error = std::strerror(moved);
            return {};
        }
        // A journal left beside the fresh file would be played back into it, so it goes
        // with the file it belongs to.
        for (const char* suffix : kJournalSuffixes) {
            const std::string journal = path.string() + suffix;
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::symlink_status(journal, ec))) continue;
            if (MoveWithoutReplacing(journal, aside + suffix) != 0) {
                error = "kept it as " + aside + " but could not move " + journal;
                return {};
            }
        }
        // Without this, power lost now could bring the damaged file back under the old name
        // next to, or instead of, the fresh one.
        Files::SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
        return aside;
    }
    error = "no free name to keep it under";
    return {};
}

}  // namespace zorbel
