#pragma once
// Helpers for the store tests: a scratch folder per test, whole-file reads and
// writes, the log lines a test looks for, and a child process that is killed
// with SIGKILL when the test is done with it, whatever the test's outcome.
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorbel::store_test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken write permission away from something inside.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Names in folder that start with prefix, sorted.
inline std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Error lines that contain every fragment.
inline int ErrorLinesWith(const LogCapture& capture, std::initializer_list<std::string> fragments) {
    int count = 0;
    for (const auto& line : capture.Lines()) {
        if (line.level != LogLevel::Error) continue;
        bool all = true;
        for (const auto& fragment : fragments) all = all && line.text.find(fragment) != std::string::npos;
        count += all ? 1 : 0;
    }
    return count;
}

inline int LinesAt(const LogCapture& capture, LogLevel level) {
    int count = 0;
    for (const auto& line : capture.Lines()) count += line.level == level ? 1 : 0;
    return count;
}

/// A forked child that runs body with the write end of a pipe and never returns from
/// it on its own; the parent reads what it reports and kills it with SIGKILL.
class ChildProcess {
public:
    template <class Body>
    explicit ChildProcess(Body body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == -1) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            body(fds[1]);
            for (;;) ::pause();
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0) Kill();
        ::close(reports_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads one report; false when the child closed the pipe or died first.
    template <class T>
    bool Read(T& value) {
        char* out = reinterpret_cast<char*>(&value);
        std::size_t got = 0;
        while (got < sizeof(T)) {
            const ssize_t n = ::read(reports_, out + got, sizeof(T) - got);
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }

    /// Kills the child with SIGKILL and reaps it; true when SIGKILL is what ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// For the child's body: waits for the parent's SIGKILL where it stands, so that
    /// the body's stores are never destroyed (a store saves what is unsaved when it is).
    [[noreturn]] static void WaitForKill() {
        for (;;) ::pause();
    }

    /// For the child's body: sends one report.
    template <class T>
    static void Report(int fd, const T& value) {
        if (::write(fd, &value, sizeof(T)) != static_cast<ssize_t>(sizeof(T))) ::_exit(3);
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

}  // namespace zorbel::store_test
