/*
 * Each Wait blocks until 256 bytes or the end of the stream have come, whatever time it was given.
 */
#include "app/terminal/StreamKeySource.hpp"

#include <istream>

namespace zorbel {

std::vector<Key> StreamKeySource::Wait(double) {
    std::vector<Key> keys;
    if (ended_) return keys;
    char buffer[256];
    in_.read(buffer, sizeof buffer);
    const std::streamsize n = in_.gcount();
    // A short read fails the stream yet still delivers bytes, so they are decoded before the end
    // is handled.
    decoder_.Feed({buffer, static_cast<std::size_t>(n)}, keys);
    if (!in_) {
        ended_ = true;
        decoder_.Idle(keys);
    }
    return keys;
}

}  // namespace zorbel
