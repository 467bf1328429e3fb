#include "game/ListShuffle.hpp"

#include <optional>

namespace zorbel {
namespace {

std::optional<Rng>& Shared() {
    static std::optional<Rng> rng;
    return rng;
}

}  // namespace

Rng& ListShuffle::Generator() {
    if (!Shared()) Shared().emplace(Random::NewGenerator());
    return *Shared();
}

void ListShuffle::Reset() { Shared().reset(); }

}  // namespace zorbel
