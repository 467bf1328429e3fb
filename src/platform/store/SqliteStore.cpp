#include "platform/store/SqliteStore.hpp"

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"

namespace zorbel {

std::filesystem::path SqliteStore::DefaultPath() { return Files::DataPath() / kDefaultFileName; }

SqliteStore::SqliteStore() : SqliteStore(DefaultPath()) {}

SqliteStore::SqliteStore(std::filesystem::path path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
    Opened opened = OpenFile(When::Opening);
    if (!opened.open) {
        startedInMemory_ = true;
        if (!opened.logged)
            Log::Error("Cannot open store file {0} ({1}); values are kept in memory until a Save can reach it",
                   path_.string(), opened.problem);
        return;
    }
    values() = std::move(opened.values);
    if (opened.fresh && !values().empty()) {
        // What was carried out of the damaged file is on disk again before the game goes on.
        for (const auto& entry : values()) changed_.insert(entry.first);
        Flush();
    }
}

SqliteStore::~SqliteStore() {
    if (HasUnsavedChanges()) Flush();
}

void SqliteStore::KeepHighest(std::string_view key) { keepHighest_.emplace(key); }

SqliteStore::Opened SqliteStore::OpenFile(When when) {
    Opened opened;
    try {
        if (path_.has_parent_path()) Files::CreateDirectory(path_.parent_path());
    } catch (const FileError& error) {
        opened.problem = std::string("its folder cannot be made: ") + error.what();
        return opened;
    }
    if (!KeepNonFilesAside()) {
        opened.logged = true;
        return opened;
    }
    SqliteStoreFile::Outcome outcome = SqliteStoreFile::Open(path_, file_, busyTimeoutMs_);
    if (outcome.ok()) outcome = file_->Load(opened.values);
    if (outcome.status == SqliteStoreFile::Status::Damaged) {
        file_.reset();
        opened.values = SqliteStoreFile::Salvage(path_);
        opened.fresh = true;
        if (!ReplaceDamagedFile(outcome.message, when, opened.values.size())) {
            opened.values.clear();
            opened.logged = true;
            return opened;
        }
    } else if (!outcome.ok()) {
        file_.reset();
        opened.values.clear();
        opened.problem = outcome.message;
        return opened;
    }
    opened.open = true;
    return opened;
}

// SQLite would open a link at the file's or a journal's name, write through it and block on
// a pipe there; a folder at a journal's name stops every open. None of them is a store
// file of ours: each goes aside, so that the store opens at its own name.
bool SqliteStore::KeepNonFilesAside() {
    for (const std::filesystem::path& name : SqliteStoreFile::NonFilesAt(path_)) {
        std::string error;
        std::error_code ec;
        const bool link = std::filesystem::is_symlink(std::filesystem::symlink_status(name, ec));
        const char* what = link ? "a symbolic link" : std::filesystem::is_directory(name, ec) ? "a folder"
                                                                                              : "not a regular file";
        const std::filesystem::path aside = Files::KeepAside(name, error);
        if (aside.empty()) {
            Log::Error("Store file {0}: {1} is {2} and could not be kept aside ({3}); values are kept in memory only",
                       path_.string(), name.string(), what, error);
            return false;
        }
        Log::Error("Store file {0}: {1} was {2}, not a file of the store's; kept it as {3}", path_.string(),
                   name.string(), what, aside.string());
    }
    return true;
}

// The damaged file keeps whatever progress can still be dug out of it, so it is
// renamed, never removed; if that fails the store stays away from the file.
bool SqliteStore::ReplaceDamagedFile(const std::string& damage, When when, std::size_t carried) {
    file_.reset();
    std::string error;
    const std::filesystem::path aside = SqliteStoreFile::KeepAside(path_, error);
    if (aside.empty()) {
        Log::Error("Store file {0} is damaged ({1}) and could not be kept aside ({2}); it is left untouched and "
                   "values are kept in memory only",
                   path_.string(), damage, error);
        return false;
    }
    if (when == When::Saving)
        Log::Error("Store file {0} was damaged ({1}); kept it as {2} and wrote the current values to a fresh file",
                   path_.string(), damage, aside.string());
    else if (carried == 0)
        Log::Error("Store file {0} is damaged ({1}); kept it as {2} and started a fresh file (nothing in it could "
                   "be read)",
                   path_.string(), damage, aside.string());
    else
        Log::Error("Store file {0} is damaged ({1}); kept it as {2} and carried the {3} value(s) still readable in "
                   "it into a fresh file",
                   path_.string(), damage, aside.string(), carried);
    const SqliteStoreFile::Outcome outcome = SqliteStoreFile::Open(path_, file_, busyTimeoutMs_);
    if (outcome.ok()) return true;
    Log::Error("Cannot make a fresh store file {0} ({1}); values are kept in memory only", path_.string(),
               outcome.message);
    return false;
}

// The file opened only now: whatever the run did not set itself comes from it, and
// the keys that only grow start from what it holds.
void SqliteStore::AdoptLateFile(Opened opened) {
    std::size_t adopted = 0;
    for (auto& [key, value] : opened.values) {
        if (const int* number = std::get_if<int>(&value); number && keepHighest_.count(key))
            floors_.insert_or_assign(key, *number);
        if (clearFirst_ || changed_.count(key)) continue;
        values().insert_or_assign(key, std::move(value));
        ++adopted;
    }
    if (opened.fresh) {
        // The file in place is a fresh one: it gets every value, not only the changed ones.
        clearFirst_ = true;
        for (const auto& entry : values()) changed_.insert(entry.first);
    }
    Log::Info("Store file {0} opened; read {1} value(s) from it before writing this run's", path_.string(),
              adopted);
}

void SqliteStore::RaiseToFloors() {
    for (const auto& [key, floor] : floors_) {
        auto it = values().find(key);
        const int* number = it == values().end() ? nullptr : std::get_if<int>(&it->second);
        if (!number || *number >= floor) continue;
        Log::Info("Store file {0}: kept {1} at {2} instead of lowering it to {3}", path_.string(), key, floor,
                  *number);
        it->second = floor;
        changed_.insert(it->first);
    }
}

void SqliteStore::Written(const std::string& key) { changed_.insert(key); }

void SqliteStore::Deleted(std::string_view key) {
    // Marked even when absent here: the file may still hold a row this store skipped.
    changed_.emplace(key);
}

void SqliteStore::DeletedAll() {
    changed_.clear();
    clearFirst_ = true;
}

bool SqliteStore::SaveFailed(const std::string& message) {
    ++failedSaves_;
    Log::Error("Cannot save store file {0} ({1}); the changes are kept for the next Save", path_.string(), message);
    return false;
}

bool SqliteStore::Flush() {
    if (!HasUnsavedChanges()) return true;
    if (!file_) {
        Opened opened = OpenFile(When::Reopening);
        if (!opened.open && opened.logged) return ++failedSaves_, false;
        if (!opened.open) return SaveFailed("it could not be opened: " + opened.problem);
        AdoptLateFile(std::move(opened));
    }
    if (startedInMemory_) RaiseToFloors();
    SqliteStoreFile::Outcome outcome = file_->Write(values(), changed_, clearFirst_);
    if (outcome.status == SqliteStoreFile::Status::Damaged) {
        if (!ReplaceDamagedFile(outcome.message, When::Saving, 0)) return SaveFailed(outcome.message);
        SqliteStoreFile::KeySet everything;
        for (const auto& entry : values()) everything.insert(entry.first);
        outcome = file_->Write(values(), everything, true);
    }
    if (!outcome.ok()) return SaveFailed(outcome.message);
    for (auto& [key, floor] : floors_)
        if (auto it = values().find(key); it != values().end())
            if (const int* number = std::get_if<int>(&it->second); number && *number > floor) floor = *number;
    changed_.clear();
    clearFirst_ = false;
    return true;
}

}  // namespace zorbel
