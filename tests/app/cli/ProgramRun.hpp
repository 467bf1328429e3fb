#pragma once
// The built zorbel program run as a child, the way a player's shell runs it: its
// standard input /dev/null, its output in a file, its log on a pipe the test reads.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel::testing {

inline std::filesystem::path Program() {
    const char* dir = std::getenv("ZORBEL_TEST_BIN_DIR");
    return std::filesystem::path(dir ? dir : "build") / "src" / "app" / "zorbel";
}

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Starts the program with its stderr on a pipe; returns the child's pid. `inChild` runs in
/// the child just before the program starts, once its standard streams are in place.
inline pid_t Spawn(const std::vector<std::string>& args, int& errPipe, const std::filesystem::path& out,
                   const std::function<void()>& inChild = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, STDIN_FILENO);
        close(fds[0]);
        if (inChild) inChild();
        // A window run's GL driver keeps a few allocations to the end, as the render tests know:
        // under the leak checker the program would abort on them, not on ours.
        if (!std::getenv("LSAN_OPTIONS")) setenv("LSAN_OPTIONS", "suppressions=" ZORBEL_GL_SUPPRESSIONS, 1);
        std::vector<char*> argv;
        const std::string program = Program().string();
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    errPipe = fds[0];
    return pid;
}

/// Reads the pipe until `until` says stop (on the text so far) or the pipe ends.
inline std::string ReadUntil(int fd, const std::function<bool(const std::string&)>& until) {
    std::string text;
    char buffer[4096];
    while (!until(text)) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

/// Runs the program to its end with stdout in `out`. A run still going after `limit` seconds
/// is a fault of its own (a loop that never ends, a wait on a pipe): it is killed and
/// reported with code -1 rather than hang the suite.
inline Outcome RunProgram(const std::vector<std::string>& args, const std::filesystem::path& out, int limit = 600,
                          const std::function<void()>& inChild = nullptr) {
    Outcome r;
    int err = -1;
    const pid_t pid = Spawn(args, err, out, inChild);
    const pid_t watchdog = fork();
    if (watchdog == 0) {
        sleep(static_cast<unsigned>(limit));
        kill(pid, SIGKILL);
        _exit(0);
    }
    r.err = ReadUntil(err, [](const std::string&) { return false; });
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    kill(watchdog, SIGKILL);
    waitpid(watchdog, nullptr, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A device (/dev/full) reads as endless zeros.
    if (std::filesystem::is_regular_file(out)) r.out = ReadFile(out);
    return r;
}

}  // namespace zorbel::testing
