#include "platform/store/SqliteStoreFile.hpp"

#include "platform/log/Log.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <system_error>
#include <unistd.h>

namespace zorbel {
namespace {

// Long enough to ride out a second copy of the game finishing its own Save.
constexpr int kBusyTimeoutMs = 2000;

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

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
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

}  // namespace

SqliteStoreFile::~SqliteStoreFile() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
}

SqliteStoreFile::Outcome SqliteStoreFile::Open(const std::filesystem::path& path,
                                               std::unique_ptr<SqliteStoreFile>& file) {
    file.reset();
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Outcome outcome = Classify(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return outcome;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::unique_ptr<SqliteStoreFile> opened(new SqliteStoreFile(db, path));

    // The check comes before any statement of ours that could write, so a damaged
    // file is kept aside as it was found (SQLite may first have rolled back a journal
    // left by a crash, which is its own repair). The file is small: checking it at
    // every start costs next to nothing.
    if (Outcome outcome = opened->CheckIntegrity(); !outcome.ok()) return outcome;
    // A rollback journal keeps the store one file at rest; FULL makes COMMIT wait for
    // the disk, which is what lets a flushed value outlive a crash.
    for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"})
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
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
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
    int code;
    while ((code = sqlite3_step(select_)) == SQLITE_ROW) {
        if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) {
            Log::Warning("Store file {0}: skipped a row whose key is not text", path_.string());
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
        const int type = sqlite3_column_type(select_, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select_, 1);
            if (number >= INT_MIN && number <= INT_MAX) {
                values.insert_or_assign(std::move(key), static_cast<int>(number));
                continue;
            }
            Log::Warning("Store file {0}: skipped key \"{1}\": {2} is outside the int range", path_.string(), key,
                         number);
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select_, 1));
            values.insert_or_assign(std::move(key), std::string(text ? text : "", text ? size : 0));
        } else {
            Log::Warning("Store file {0}: skipped key \"{1}\": its value is {2}", path_.string(), key,
                         ColumnTypeName(type));
        }
    }
    Outcome outcome = code == SQLITE_DONE ? Outcome{} : Failure(code);
    sqlite3_reset(select_);
    return outcome;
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

std::filesystem::path SqliteStoreFile::KeepAside(const std::filesystem::path& path, std::string& error) {
    const std::string stamp = UtcStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = path.string() + ".corrupt-" + stamp;
        if (attempt > 1) aside += "-" + std::to_string(attempt);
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
        return aside;
    }
    error = "no free name to keep it under";
    return {};
}

}  // namespace zorbel
