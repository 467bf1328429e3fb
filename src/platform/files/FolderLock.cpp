#include "platform/files/FolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbel {
namespace {

// Errors that say the folder cannot hold a file at all, whatever the name.
bool FolderCannotBeWritten(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// 0 when locked, else the errno of the refusal (EWOULDBLOCK: another process holds it).
int LockWithoutWaiting(int fd, FolderLock::Mode mode) {
    int taken;
    do taken = ::flock(fd, (mode == FolderLock::Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    return taken == 0 ? 0 : errno;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folderFd_(std::exchange(other.folderFd_, -1)), fileFd_(std::exchange(other.fileFd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        folderFd_ = std::exchange(other.folderFd_, -1);
        fileFd_ = std::exchange(other.fileFd_, -1);
    }
    return *this;
}

void FolderLock::Release() {
    if (fileFd_ >= 0) ::close(fileFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    fileFd_ = folderFd_ = -1;
}

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder, Mode mode, std::string& problem) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = folder.string() + ": cannot create folder: " + ec.message();
        return Result::Unwritable;
    }
    // The folder may be reached through a link the player made: that is followed.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        problem = folder.string() + ": cannot open folder: " + std::strerror(errno);
        return Result::Unwritable;
    }
    if (const int error = LockWithoutWaiting(folderFd, mode); error == EWOULDBLOCK) {
        ::close(folderFd);
        return Result::Busy;
    } else if (error != 0) {
        // Some file systems lock no folder (NFS takes a folder's lock as a write lock, which
        // a folder opened for reading cannot hold): the lock file alone keeps games apart there.
        ::close(folderFd);
        folderFd = -1;
    }
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW: the lock file is ours to open, never a link to somewhere else; O_NONBLOCK:
    // a pipe at its name must not hold the game.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
    const int openError = errno;
    struct stat st {};
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular) {
        if (fd >= 0) ::close(fd);
        if (folderFd >= 0) ::close(folderFd);
        if (fd < 0 && FolderCannotBeWritten(openError)) {
            problem = file.string() + ": cannot be made: " + std::strerror(openError);
            return Result::Unwritable;
        }
        const bool link = fd < 0 && openError == ELOOP;
        const bool isFolder = fd < 0 && openError == EISDIR;
        problem = file.string() + (link       ? ": is a symbolic link, not a file"
                                   : isFolder ? ": is a folder, not a file"
                                   : fd >= 0  ? ": is not a regular file (a device, a pipe or a socket)"
                                              : std::string(": cannot open: ") + std::strerror(openError));
        return Result::Failed;
    }
    if (const int error = LockWithoutWaiting(fd, mode)) {
        ::close(fd);
        if (folderFd >= 0) ::close(folderFd);
        if (error == EWOULDBLOCK) return Result::Busy;
        problem = file.string() + ": cannot lock: " + std::strerror(error);
        return Result::Failed;
    }
    folderFd_ = folderFd;
    fileFd_ = fd;
    return Result::Locked;
}

}  // namespace zorbel
