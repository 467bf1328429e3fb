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
}  // namespace

std::filesystem::path Files::DataPath() {
    if (!OverridePath().empty()) return OverridePath();
    if (const char* dir = std::getenv("ZORBEL_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zorbel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zorbel";
    return std::filesystem::current_path() / "zorbel-data";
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
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) throw FileError(path, "cannot open for writing");
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                        ::fsync(fileno(f)) == 0;
        std::fclose(f);
        if (!ok) {
            std::filesystem::remove(temp);
            throw FileError(path, "cannot write");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) throw FileError(path, "cannot replace: " + ec.message());
    // The new contents are on the disk; without this, the name may still point at the old
    // ones after power loss. The file is replaced either way, so this is no failure of the write.
    if (!SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path(".")))
        Log::Warning("Wrote {0} but could not sync its folder: {1}", path.string(), std::strerror(errno));
}

std::filesystem::path Files::KeepAside(const std::filesystem::path& path, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string aside = path.string() + ".corrupt-" + stamp;
        if (attempt > 1) aside += "-" + std::to_string(attempt);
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
        SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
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
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) problem = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        problem = std::string("cannot be read: ") + std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        problem = "is a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        problem = "is not a regular file (a device, a pipe or a socket)";
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        problem = "is larger than " + std::to_string(maxBytes) + " bytes";
    }
    std::string bytes;
    if (problem.empty()) {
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

LineReader::LineReader(const std::filesystem::path& path) : file_(path, std::ios::binary), fromFile_(true) {
    if (!file_) throw FileError(path, "cannot open for reading");
}

LineReader LineReader::FromText(std::string_view text) {
    LineReader r;
    r.text_ = text;
    return r;
}

int LineReader::Get() {
    if (fromFile_) return file_.get();
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : EOF;
}

int LineReader::Peek() {
    if (fromFile_) return file_.peek();
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : EOF;
}

bool LineReader::ReadLine(std::string& line) {
    line.clear();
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
        line.push_back(static_cast<char>(c));
        c = Get();
    }
    if (c == '\r' && Peek() == '\n') Get();
    ++lineNumber_;
    return true;
}

}  // namespace zorbel
