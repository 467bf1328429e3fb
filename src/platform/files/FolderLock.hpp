#pragma once
// An advisory lock on a folder, held through a file in it for as long as the object
// lives (or the process does: the system drops it when the process ends, however it
// ends, so a crash never leaves the folder locked). A game holds its data folder
// exclusively, so that two games never write the same progress; a short-lived
// reader shares it, so that it never writes while a game plays.
#include <filesystem>
#include <string>

namespace zorbel {

class FolderLock {
public:
    enum class Mode { Exclusive, Shared };
    enum class Result { Locked, Busy, Failed };

    static constexpr const char* kFileName = "zorbel.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the lock without waiting, making the folder and the lock file when they are
    /// missing. Busy when another process holds it in a mode that excludes this one; Failed
    /// (with `problem` set) when the folder or the file cannot be made or opened.
    Result Acquire(const std::filesystem::path& folder, Mode mode, std::string& problem);
    bool held() const { return fd_ >= 0; }

private:
    void Release();
    int fd_ = -1;
};

}  // namespace zorbel
