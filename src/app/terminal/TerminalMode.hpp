#pragma once
#include <termios.h>

namespace zorbel {

/// Puts the terminal into character-at-a-time input without echo for as long
/// as it lives, and puts it back as it was when it dies, when the process
/// exits and when SIGINT, SIGTERM or SIGHUP arrives. Output processing and the
/// terminal's own Ctrl-C stay on. Does nothing when the descriptor is not a terminal.
class TerminalMode {
public:
    /// `fd` is the terminal the keys are read from: standard input, or the terminal itself
    /// when standard input carries something else.
    explicit TerminalMode(int fd = 0);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    bool active() const { return active_; }
    /// Puts the saved settings back; async-signal-safe, so a signal handler may call it.
    static void Restore();

private:
    bool active_ = false;
};

}  // namespace zorbel
