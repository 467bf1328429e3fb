#pragma once
// The player's stored values in one SQLite file in the data folder. The file is
// read whole when the store opens; reads are served from memory, and writes wait
// in memory until Save() commits them in one transaction, so a crash loses at most
// the writes since the last Save and never leaves half of one on disk.
//
// The file is the player's progress, so nothing here ever deletes or overwrites a
// file it cannot read. A file that is not a database, fails its integrity check or
// is a database of something else is renamed aside ("prefs.db.corrupt-<time>"),
// an error line names both names, and the store starts from defaults in a fresh
// file. Damage found later, by a Save, is handled the same way, and the fresh file
// then gets every value the store holds. Any other trouble (a data folder that
// cannot be made, a file that cannot be opened or written) is an error line: the
// store goes on in memory and Save() returns false.
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/SqliteStoreFile.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zorbel {

class SqliteStore final : public KeyValueStore {
public:
    static constexpr std::string_view kDefaultFileName = "prefs.db";

    /// kDefaultFileName in Files::DataPath().
    static std::filesystem::path DefaultPath();

    /// Opens the store at DefaultPath().
    SqliteStore();
    /// Opens the store at path, making its folder and an empty file when they are missing.
    /// Never throws: trouble is logged and leaves a store in memory (see above).
    explicit SqliteStore(std::filesystem::path path);
    /// Saves what is still unsaved, as an orderly quit does.
    ~SqliteStore() override;

    const std::filesystem::path& Path() const { return path_; }
    /// Whether a Save can reach the file; false after an error line at open.
    bool IsOpen() const { return file_ != nullptr; }

protected:
    const StoredValue* Find(std::string_view key) const override;
    void Put(std::string_view key, StoredValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    bool Flush() override;

private:
    enum class When { Opening, Saving };
    void Open();
    bool ReplaceDamagedFile(const std::string& damage, When when);
    bool HasUnsavedChanges() const { return clearFirst_ || !changed_.empty(); }

    std::filesystem::path path_;
    std::unique_ptr<SqliteStoreFile> file_;
    StoredValues values_;
    // Keys written or deleted since the last Save; clearFirst_ after DeleteAll.
    SqliteStoreFile::KeySet changed_;
    bool clearFirst_ = false;
};

}  // namespace zorbel
