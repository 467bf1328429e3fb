#pragma once
// An advisory lock on a folder, held for as long as the object lives (or the process
// does: the system drops it when the process ends, however it ends, so a crash never
// leaves the folder locked). A game holds its data folder exclusively, so that two
// games never write the same progress; a short-lived reader shares it, so that it
// never writes while a game plays.
//
// The lock is taken on the folder itself, opened as a folder, which cannot be deleted
// from under a game while it holds the game's files; and on the file "zorbel.lock" in
// it, which is what earlier versions of the game lock, so that one of those running on
// the same folder keeps a new one out too. Where the file system locks no folder, the
// lock file alone is held.
#include <filesystem>
#include <string>

namespace zorbel {

class FolderLock {
public:
    enum class Mode { Exclusive, Shared };
    /// Locked: held. Busy: another process holds it in a mode that excludes this one.
    /// Failed: it cannot be taken (the lock file's name holds a folder, a link or a pipe,
    /// or the system refuses the lock). Unwritable: the folder cannot be made, opened or
    /// written in, so nothing can be stored there either, which the store reports itself.
    enum class Result { Locked, Busy, Failed, Unwritable };

    static constexpr const char* kFileName = "zorbel.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the lock without waiting, making the folder and the lock file when they are
    /// missing. `problem` is set for Failed and Unwritable, naming the path at fault.
    Result Acquire(const std::filesystem::path& folder, Mode mode, std::string& problem);
    /// Lets the lock go at once; a lock not held stays so.
    void Release();
    bool held() const { return fileFd_ >= 0; }

private:
    int folderFd_ = -1;
    int fileFd_ = -1;
};

}  // namespace zorbel
