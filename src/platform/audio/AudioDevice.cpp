#include "platform/audio/AudioDevice.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorbel {

void NullAudioDevice::Update(double unscaledDelta) {
    if (paused_ || !(unscaledDelta > 0)) return;
    owed_ += unscaledDelta * mixer_.sampleRate();
    auto frames = static_cast<long long>(std::floor(owed_));
    owed_ -= static_cast<double>(frames);
    // Nothing to move on, or a step far longer than any frame (the clock never jumps that far):
    // a looping voice needs no hour of silence mixed to stay in its place.
    if (mixer_.playingCount() == 0) return;
    frames = std::min<long long>(frames, 10LL * mixer_.sampleRate());
    std::array<float, 2 * 1024> scratch;
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long long>(frames, 1024));
        mixer_.Mix(scratch.data(), n);
        frames -= n;
    }
}

}  // namespace zorbel
