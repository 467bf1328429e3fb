#include "platform/store/SqliteStore.hpp"

#include "platform/files/Files.hpp"
#include "platform/log/Log.hpp"

namespace zorbel {

std::filesystem::path SqliteStore::DefaultPath() { return Files::DataPath() / kDefaultFileName; }

SqliteStore::SqliteStore() : SqliteStore(DefaultPath()) {}

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) { Open(); }

SqliteStore::~SqliteStore() {
    if (HasUnsavedChanges()) Flush();
}

void SqliteStore::Open() {
    try {
        if (path_.has_parent_path()) Files::CreateDirectory(path_.parent_path());
    } catch (const FileError& error) {
        Log::Error("Cannot make the folder for store file {0} ({1}); values are kept in memory only",
                   path_.string(), error.what());
        return;
    }
    SqliteStoreFile::Outcome outcome = SqliteStoreFile::Open(path_, file_);
    if (outcome.ok()) outcome = file_->Load(values_);
    if (outcome.status == SqliteStoreFile::Status::Damaged) {
        ReplaceDamagedFile(outcome.message, When::Opening);
    } else if (!outcome.ok()) {
        file_.reset();
        values_.clear();
        Log::Error("Cannot open store file {0} ({1}); values are kept in memory only", path_.string(),
                   outcome.message);
    }
}

// The damaged file keeps whatever progress can still be dug out of it, so it is
// renamed, never removed; if that fails the store stays away from the file.
bool SqliteStore::ReplaceDamagedFile(const std::string& damage, When when) {
    file_.reset();
    if (when == When::Opening) values_.clear();
    std::string error;
    const std::filesystem::path aside = SqliteStoreFile::KeepAside(path_, error);
    if (aside.empty()) {
        Log::Error("Store file {0} is damaged ({1}) and could not be kept aside ({2}); it is left untouched and "
                   "values are kept in memory only",
                   path_.string(), damage, error);
        return false;
    }
    if (when == When::Opening)
        Log::Error("Store file {0} is damaged ({1}); kept it as {2} and started from defaults", path_.string(),
                   damage, aside.string());
    else
        Log::Error("Store file {0} was damaged ({1}); kept it as {2} and wrote the current values to a fresh file",
                   path_.string(), damage, aside.string());
    const SqliteStoreFile::Outcome outcome = SqliteStoreFile::Open(path_, file_);
    if (outcome.ok()) return true;
    Log::Error("Cannot make a fresh store file {0} ({1}); values are kept in memory only", path_.string(),
               outcome.message);
    return false;
}

const StoredValue* SqliteStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void SqliteStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    changed_.insert(it->first);
}

void SqliteStore::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Marked even when absent here: the file may still hold a row this store skipped.
    changed_.emplace(key);
}

void SqliteStore::EraseAll() {
    values_.clear();
    changed_.clear();
    clearFirst_ = true;
}

bool SqliteStore::Flush() {
    if (!HasUnsavedChanges()) return true;
    if (!file_) {
        Log::Error("Cannot save store file {0}: it is not open; the changes are kept in memory only",
                   path_.string());
        return false;
    }
    SqliteStoreFile::Outcome outcome = file_->Write(values_, changed_, clearFirst_);
    if (outcome.status == SqliteStoreFile::Status::Damaged) {
        if (!ReplaceDamagedFile(outcome.message, When::Saving)) return false;
        SqliteStoreFile::KeySet everything;
        for (const auto& entry : values_) everything.insert(entry.first);
        outcome = file_->Write(values_, everything, true);
    }
    if (!outcome.ok()) {
        Log::Error("Cannot save store file {0} ({1}); the changes are kept for the next Save", path_.string(),
                   outcome.message);
        return false;
    }
    changed_.clear();
    clearFirst_ = false;
    return true;
}

}  // namespace zorbel
