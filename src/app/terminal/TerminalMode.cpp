/*
 * The saved settings are file-level state because the exit handler and the signal hook carry no
 * object. Whichever of these or the destructor runs first restores them and clears haveSaved,
 * which turns later calls into no-ops.
 */
#include "app/terminal/TerminalMode.hpp"

#include "app/session/StopSignal.hpp"

#include <unistd.h>

#include <cstdlib>

namespace zorbel {
namespace {

struct termios saved {};
int savedFd = STDIN_FILENO;
volatile bool haveSaved = false;

}  // namespace

TerminalMode::TerminalMode(int fd) {
    if (!isatty(fd) || tcgetattr(fd, &saved) != 0) return;
    savedFd = fd;
    struct termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    // With both at 0 a read returns at once, even empty-handed, so readers must poll first:
    // TerminalKeySource takes an empty read as the end.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &raw) != 0) return;
    haveSaved = true;
    active_ = true;
    static bool registered = false;
    if (!registered) std::atexit(&TerminalMode::Restore);
    registered = true;
    StopSignal::SetHook(&TerminalMode::Restore);
}

TerminalMode::~TerminalMode() {
    StopSignal::SetHook(nullptr);
    Restore();
}

void TerminalMode::Restore() {
    if (!haveSaved) return;
    tcsetattr(savedFd, TCSANOW, &saved);
    haveSaved = false;
}

}  // namespace zorbel
