#include "platform/files/Files.hpp"

#include "platform/core/Log.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbel {
namespace {
std::filesystem::path& OverridePath() {
    static std::filesystem::path path;
    return path;
}

std::function<void(const std::filesystem::path&)>& FolderSyncWatcher() {
    static std::function<void(const std::filesystem::path&)> watcher;
    return watcher;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// What holds a name that should hold a regular file, as a message says it.
std::string WhatIsThere(mode_t mode) {
    if (S_ISLNK(mode)) return "is a symbolic link, not a file";
    if (S_ISDIR(mode)) return "is a folder, not a file";
    return "is not a regular file (a device, a pipe or a socket)";
}

// Whatever other than a regular file holds the name goes aside, so that the game's own
// file can be made there; true when the name is free or holds a regular file.
bool ClearForFile(const std::filesystem::path& path, std::string& problem) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    std::string error;
    const std::filesystem::path aside = Files::KeepAside(path, error);
    if (aside.empty()) {
        problem = WhatIsThere(st.st_mode) + " and could not be kept aside: " + error;
        return false;
    }
    Log::Warning("{0} {1}; kept it as {2} and made a file in its place", path.string(), WhatIsThere(st.st_mode),
                 aside.string());
    return true;
}

// The XDG rules take only absolute paths from the environment: a relative one would put
// the player's progress wherever the game happened to be started.
const char* AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = AbsoluteVariable("HOME")) return home;
    // A service or a container may start the game without HOME: the user database still
    // knows where the user's home is.
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path Files::DataPath() {
    if (!OverridePath().empty()) return OverridePath();
    if (const char* dir = std::getenv("ZORBEL_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = AbsoluteVariable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "zorbel";
    if (const std::filesystem::path home = HomeFolder(); !home.empty()) return home / ".local" / "share" / "zorbel";
    return std::filesystem::current_path() / "zorbel-data";
}

std::string Files::DataPathFallback() {
    if (!OverridePath().empty() || (std::getenv("ZORBEL_DATA_DIR") && *std::getenv("ZORBEL_DATA_DIR")) ||
        AbsoluteVariable("XDG_DATA_HOME") || !HomeFolder().empty())
        return {};
    return "neither HOME nor XDG_DATA_HOME is an absolute path and the user database has no home folder";
}

void Files::SetDataPath(const std::filesystem::path& path) { OverridePath() = path; }

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void Files::CreateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw FileError(path, "cannot create folder: " + ec.message());
}

void Files::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    std::string problem;
    if (!ClearForFile(temp, problem)) throw FileError(temp, problem);
    // A regular file left there is a write a crash cut short. Its name goes, and the file is
    // made afresh: O_EXCL with O_NOFOLLOW never opens what some other name also leads to.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, std::string("cannot open for writing: ") + std::strerror(errno));
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        throw FileError(path, std::string("cannot write: ") + std::strerror(error));
    }
    // rename() replaces a link at the path itself, never the file it points to.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        throw FileError(path, std::string("cannot replace: ") + std::strerror(renameError));
    }
    // The new contents are on the disk; without this, the name may still point at the old
    // ones after power loss. The file is replaced either way, so this is no failure of the write.
    if (!SyncFolder(FolderOf(path)))
        Log::Warning("Wrote {0} but could not sync its folder: {1}", path.string(), std::strerror(errno));
}

int Files::OpenForAppending(const std::filesystem::path& path, std::string& problem) {
    problem.clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_NONBLOCK: a pipe at the name would otherwise hold the game until something reads it.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        const int error = errno;
        if (fd >= 0) ::close(fd);
        // ELOOP: a link; EISDIR: a folder; ENXIO: a pipe nothing reads. Anything else (no
        // room, no permission) is no fault of what holds the name.
        const bool notAFile = fd >= 0 || error == ELOOP || error == EISDIR || error == ENXIO;
        if (!notAFile) {
            problem = std::string("cannot open for writing: ") + std::strerror(error);
            return -1;
        }
        if (!ClearForFile(path, problem)) return -1;
    }
    problem = "cannot open for writing: its name is taken again by something that is not a file";
    return -1;
}

std::string Files::KeepAsideStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

std::filesystem::path Files::KeepAside(const std::filesystem::path& path, std::string& error) {
    const std::string stamp = KeepAsideStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = path.string() + ".corrupt-" + stamp;
        // A piece at a time: g++ 12 warns falsely (-Wrestrict) on "-" + std::to_string(...).
        if (attempt > 1) aside.append(1, '-').append(std::to_string(attempt));
        // link() refuses a name that is taken, so a file kept aside by another run survives.
        if (::link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            // A file system without hard links: rename, after looking that the name is free.
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
            if (std::rename(path.c_str(), aside.c_str()) != 0) {
                error = std::strerror(errno);
                return {};
            }
        } else if (::unlink(path.c_str()) != 0) {
            error = std::strerror(errno);
            ::unlink(aside.c_str());
            return {};
        }
        SyncFolder(FolderOf(path));
        return aside;
    }
    error = "no free name to keep it under";
    return {};
}

bool Files::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    if (synced && FolderSyncWatcher()) FolderSyncWatcher()(folder);
    return synced;
}

void Files::WatchFolderSyncs(std::function<void(const std::filesystem::path&)> watcher) {
    FolderSyncWatcher() = std::move(watcher);
}

std::optional<std::string> Files::ReadAllBytes(const std::filesystem::path& path) {
    // A folder or a device in the file's place is a file that cannot be read, not an
    // exception out of a stream.
    std::string problem;
    return ReadRegularFile(path, std::numeric_limits<std::size_t>::max(), problem);
}

std::optional<std::string> Files::ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                  std::string& problem) {
    problem.clear();
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer. O_NOFOLLOW:
    // a link at the name could lead anywhere, a device that never ends among them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            problem = WhatIsThere(link.st_mode);
        else if (error != ENOENT && error != ENOTDIR)
            problem = std::string("cannot be opened: ") + std::strerror(error);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        problem = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = WhatIsThere(st.st_mode);
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    }
    std::string bytes;
    if (problem.empty()) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        // The size is checked again while reading: the file may grow after fstat.
        char chunk[1 << 16];
        while (problem.empty()) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = std::string("cannot be read: ") + std::strerror(errno);
            if (n <= 0) break;
            bytes.append(chunk, static_cast<std::size_t>(n));
            if (bytes.size() > maxBytes) problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        }
    }
    ::close(fd);
    if (!problem.empty()) return std::nullopt;
    return bytes;
}

LineReader LineReader::FromText(std::string_view text) {
    LineReader r;
    r.text_ = text;
    return r;
}

LineReader LineReader::FromStream(std::istream& stream) {
    LineReader r;
    r.stream_ = stream.rdbuf();
    return r;
}

int LineReader::Get() {
    if (stream_) {
        const auto c = stream_->sbumpc();
        return c == std::char_traits<char>::eof() ? EOF : static_cast<unsigned char>(c);
    }
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : EOF;
}

int LineReader::Peek() {
    if (stream_) {
        const auto c = stream_->sgetc();
        return c == std::char_traits<char>::eof() ? EOF : static_cast<unsigned char>(c);
    }
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : EOF;
}

bool LineReader::ReadLine(std::string& line, std::size_t keep) {
    line.clear();
    lastLineCut_ = false;
    if (!started_) {
        started_ = true;
        // Take the mark's bytes only while they match, so a text that merely starts
        // with 0xEF keeps every byte.
        static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
        std::string head;
        for (unsigned char b : kBom) {
            if (Peek() != b) break;
            head.push_back(static_cast<char>(Get()));
        }
        if (head.size() != 3) line = head;
    }
    int c = Get();
    if (c == EOF && line.empty()) return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() < keep)
            line.push_back(static_cast<char>(c));
        else
            lastLineCut_ = true;
        c = Get();
    }
    if (c == '\r' && Peek() == '\n') Get();
    ++lineNumber_;
    return true;
}

}  // namespace zorbel
