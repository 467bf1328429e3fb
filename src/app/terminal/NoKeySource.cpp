#include "app/terminal/NoKeySource.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zorbel {

std::vector<Key> NoKeySource::Wait(double seconds) {
    // Never long, so that a stop signal is seen soon.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::clamp(seconds, 0.0, 0.05)));
    return {};
}

}  // namespace zorbel
