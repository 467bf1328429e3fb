#include "app/terminal/CursesKeySource.hpp"

#include "app/terminal/CursesScreen.hpp"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>

namespace zorbel {
namespace {

// One key as the game knows it; false for a key it has no use for.
bool Translate(int status, wint_t code, Key& key) {
    if (status == KEY_CODE_YES) {
        switch (code) {
            case KEY_BACKSPACE: case KEY_DC: key = Key::Of(Key::Kind::Delete); return true;
            case KEY_ENTER: key = Key::Of(Key::Kind::Enter); return true;
            case KEY_RESIZE: key = Key::Of(Key::Kind::Resize); return true;
            default: return false;
        }
    }
    switch (code) {
        case '\r': case '\n': key = Key::Of(Key::Kind::Enter); return true;
        case 0x7f: case 0x08: key = Key::Of(Key::Kind::Delete); return true;
        case 0x1b: key = Key::Of(Key::Kind::Escape); return true;
        case 0x15: key = Key::Of(Key::Kind::ClearWord); return true;
        case 0x17: key = Key::Of(Key::Kind::DeleteWord); return true;
        default: break;
    }
    if (code >= 'a' && code <= 'z') return key = Key::Letter(static_cast<char>(code)), true;
    if (code >= 'A' && code <= 'Z') return key = Key::Letter(static_cast<char>(code - 'A' + 'a')), true;
    return false;
}

}  // namespace

std::vector<Key> CursesKeySource::Wait(double seconds) {
    std::vector<Key> keys;
    if (ended_) return keys;
    screen_.Select();
    // The first key may be waited for; the rest of what came is taken without waiting.
    int ms = std::max(0, static_cast<int>(std::min(seconds, longestWait) * 1000));
    for (;;) {
        wtimeout(stdscr, ms);
        wint_t code = 0;
        const int status = wget_wch(stdscr, &code);
        if (status == ERR) break;
        ms = 0;
        if (Key key; Translate(status, code, key)) keys.push_back(key);
    }
    // ncurses reports the end of input as no key at all, like a quiet line; the descriptor tells them apart.
    if (keys.empty() && InputEnded()) ended_ = true;
    return keys;
}

bool CursesKeySource::InputEnded() const {
    struct pollfd fd {fd_, POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0) return false;
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
    // Readable with nothing to read: a pipe or file at its end.
    int waiting = 0;
    return (fd.revents & POLLIN) && ioctl(fd_, FIONREAD, &waiting) == 0 && waiting == 0;
}

}  // namespace zorbel
