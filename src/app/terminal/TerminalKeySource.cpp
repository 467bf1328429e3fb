#include "app/terminal/TerminalKeySource.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zorbel {

std::vector<Key> TerminalKeySource::Wait(double seconds) {
    std::vector<Key> keys;
    if (ended_) return keys;
    bool got = Read(std::min(seconds, longestWait), keys);
    // A sequence cut by the read, or an Esc at its end, gets a moment for the rest to arrive.
    while (got && decoder_.pending() && !ended_) got = Read(escapeWait, keys);
    if (decoder_.pending()) decoder_.Idle(keys);
    return keys;
}

bool TerminalKeySource::Read(double seconds, std::vector<Key>& keys) {
    struct pollfd fd {fd_, POLLIN, 0};
    const int ms = seconds > 0 ? std::max(1, static_cast<int>(seconds * 1000)) : 0;
    const int ready = poll(&fd, 1, ms);
    if (ready <= 0) return false;
    if (!(fd.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return false;
    char buffer[256];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
        ended_ = true;
        return false;
    }
    decoder_.Feed({buffer, static_cast<std::size_t>(n)}, keys);
    return true;
}

}  // namespace zorbel
