#pragma once
// The player's stored values in one SQLite file in the data folder. The file is
// read whole when the store opens; reads are served from memory, and writes wait
// in memory until Save() commits them in one transaction, so a crash loses at most
// the writes since the last Save and never leaves half of one on disk.
//
// The file is the player's progress, so nothing here ever deletes or overwrites a
// file it cannot read. A file that is not a database, fails its integrity check or
// is a database of something else is renamed aside ("prefs.db.corrupt-<time>"),
// an error line names both names, and the store goes on in a fresh file with the
// values that could still be read from the old one's table. Damage found later, by
// a Save, is handled the same way, and the fresh file then gets every value the
// store holds. Any other trouble (a data folder that cannot be made, a file that
// cannot be opened, is locked or cannot be written) is an error line: the store
// goes on in memory, Save() returns false, and every later Save tries the file
// again. A link, a folder or a pipe at the file's name or a journal's is no file of
// the store's: it is kept aside the same way, and never followed or written through.
// Once a file that could not be opened at first opens, its values are read before
// ours are written: keys this run never set keep the file's values, and a key marked
// KeepHighest is never written lower than the file holds.
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/SqliteStoreFile.hpp"

#include <filesystem>
#include <map>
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
    /// busyTimeoutMs: how long to wait for another process's lock on the file.
    explicit SqliteStore(std::filesystem::path path, int busyTimeoutMs = SqliteStoreFile::kBusyTimeoutMs);
    /// Saves what is still unsaved, as an orderly quit does.
    ~SqliteStore() override;

    const std::filesystem::path& Path() const { return path_; }
    /// Whether a Save can reach the file; false after an error line at open, until a Save opens it.
    bool IsOpen() const { return file_ != nullptr; }
    /// How many Saves have failed since the store was made.
    int FailedSaves() const { return failedSaves_; }
    /// The file's synchronous setting as SQLite numbers it; -1 while it is not open.
    int SynchronousMode() const { return file_ ? file_->SynchronousMode() : -1; }

    /// Marks an int key that only ever grows (the player's level): a run that could not read
    /// the file at start never writes it lower than the file holds once it can reach it.
    void KeepHighest(std::string_view key);

protected:
    void Written(const std::string& key) override;
    void Deleted(std::string_view key) override;
    void DeletedAll() override;
    bool Flush() override;

private:
    enum class When { Opening, Reopening, Saving };
    struct Opened {
        bool open = false;
        std::string problem;  // why it is not open
        StoredValues values;  // what the file held, or what could be read from a damaged one
        bool fresh = false;   // a damaged file went aside: the open one holds none of values yet
        bool logged = false;  // the problem has had its error line already
    };
    Opened OpenFile(When when);
    bool KeepNonFilesAside();
    bool ReplaceDamagedFile(const std::string& damage, When when, std::size_t carried);
    void AdoptLateFile(Opened opened);
    void RaiseToFloors();
    bool SaveFailed(const std::string& message);
    bool HasUnsavedChanges() const { return clearFirst_ || !changed_.empty(); }

    std::filesystem::path path_;
    int busyTimeoutMs_;
    std::unique_ptr<SqliteStoreFile> file_;
    int failedSaves_ = 0;
    // Set when the file could not be read at start; KeepHighest keys then stay at or above
    // the highest value the file has been seen to hold.
    bool startedInMemory_ = false;
    SqliteStoreFile::KeySet keepHighest_;
    std::map<std::string, int, std::less<>> floors_;
    // Keys written or deleted since the last Save; clearFirst_ after DeleteAll.
    SqliteStoreFile::KeySet changed_;
    bool clearFirst_ = false;
};

}  // namespace zorbel
