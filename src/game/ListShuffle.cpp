/*
 * Keeps one optional generator in storage owned by the current world; Generator() fills it when
 * empty and Reset() empties it again.
 */
#include "game/ListShuffle.hpp"

#include "platform/scene/World.hpp"

#include <optional>

namespace zorbel {
namespace {

struct ShuffleGenerator {
    std::optional<Rng> rng;
};

std::optional<Rng>& Shared() { return CurrentOwned<ShuffleGenerator>().rng; }

}  // namespace

Rng& ListShuffle::Generator() {
    if (!Shared()) Shared().emplace(Random::NewGenerator());
    return *Shared();
}

void ListShuffle::Reset() { Shared().reset(); }

}  // namespace zorbel
