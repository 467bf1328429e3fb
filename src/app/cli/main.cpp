#include "app/cli/CommandLine.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// Started with standard input, output or error closed, the next file the game opens
// (its store, its lock) would take that number and receive what is meant for the
// terminal. Each closed one gets /dev/null opened the wrong way round instead: the
// number is taken, and reading or writing it fails as it would have on the closed one.
void HoldClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return zorbel::RunCommandLine(args, std::cin, std::cout, std::cerr);
}
