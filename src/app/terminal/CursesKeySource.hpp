#pragma once
#include "app/terminal/KeySource.hpp"

namespace zorbel {

class CursesScreen;

/// The keys of a curses screen, as ncurses decodes them from the terminal:
/// letters, Backspace, Enter, Esc, Ctrl-U, Ctrl-W and the terminal's resizes;
/// arrows, function keys and everything else the game has no use for are
/// dropped. The end of input (the terminal hung up, a pipe or file at its
/// end) ends the source.
class CursesKeySource : public KeySource {
public:
    /// The longest single wait, so that a stop signal is seen soon whatever the caller asked for.
    static constexpr double longestWait = 0.05;

    /// `fd` is the descriptor the screen reads from; it is only polled, never read here.
    CursesKeySource(CursesScreen& screen, int fd) : screen_(screen), fd_(fd) {}
    std::vector<Key> Wait(double seconds) override;
    bool ended() const override { return ended_; }

private:
    bool InputEnded() const;

    CursesScreen& screen_;
    int fd_;
    bool ended_ = false;
};

}  // namespace zorbel
