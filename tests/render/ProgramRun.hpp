#pragma once
// Runs the built zorbel program as a user would on a machine without a
// display, from the source folder, with its output caught in files of a
// temporary folder.
#include "words/WordListTestSupport.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zorbel::testing {

inline std::filesystem::path Program() {
    const char* dir = std::getenv("ZORBEL_TEST_BIN_DIR");
    return std::filesystem::path(dir ? dir : "build") / "src" / "app" / "zorbel";
}

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int code = -1;
    std::string out, err;
};

/// The shell command that runs the program with `args`, its output going to out.txt and err.txt
/// in the folder; `wrapper` goes before the program (variables for it: `NAME=value `).
inline std::string CommandLine(const TempFolder& folder, const std::string& args, const std::string& wrapper = "") {
    const auto out = folder.path() / "out.txt", err = folder.path() / "err.txt";
    // No display for the run, whatever the machine running the tests has.
    // The leak checker of a sanitized build hears of the GL driver's own leftovers, and keeps its
    // count of them off stderr, which holds only the game's own lines.
    return "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=suppressions=" ZORBEL_GL_SUPPRESSIONS
           ":print_suppressions=0 " +
           wrapper + Program().string() + " " + args + " </dev/null >" + out.string() + " 2>" + err.string();
}

inline Outcome Zorbel(const TempFolder& folder, const std::string& args) {
    const int status = std::system(CommandLine(folder, args).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder.path() / "out.txt"),
            Slurp(folder.path() / "err.txt")};
}

}  // namespace zorbel::testing
