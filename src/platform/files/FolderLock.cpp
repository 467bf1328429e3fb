#include "platform/files/FolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorbel {

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder, Mode mode, std::string& problem) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = folder.string() + ": cannot create folder: " + ec.message();
        return Result::Failed;
    }
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW: the lock file is ours to open, never a link to somewhere else.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) {
        problem = file.string() + ": cannot open: " + std::strerror(errno);
        return Result::Failed;
    }
    int taken;
    do taken = ::flock(fd, (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::Busy;
        problem = file.string() + ": cannot lock: " + std::strerror(error);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

}  // namespace zorbel
