/*
 * Deals flag pictures from a shuffled list of positions in sprites. GetRandomFlag finds the
 * instance and takes the front position; once the list runs out, Refill builds and shuffles the
 * next round. Rounds are shuffled independently, so the last flag of one can be the first of the
 * next.
 */
#include "game/FakeFlags.hpp"

#include "platform/scene/World.hpp"

#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"

#include <numeric>

namespace zorbel {

FakeFlags::~FakeFlags() = default;

void FakeFlags::Awake() {
    // Filled before registering, so whoever finds the instance finds an order ready, provided the
    // pictures are already set.
    Refill();
    RegisterService();
}

void FakeFlags::Refill() {
    index_.resize(sprites.size());
    std::iota(index_.begin(), index_.end(), 0);
    // The flags' own order: a fresh generator, k anywhere below n, then n steps down.
    Rng rng = Random::NewGenerator();
    int n = static_cast<int>(index_.size());
    while (n > 1) {
        const int k = rng.Next(0, n);
        n -= 1;
        std::swap(index_[static_cast<std::size_t>(n)], index_[static_cast<std::size_t>(k)]);
    }
}

std::string FakeFlags::NextFlag() {
    if (sprites.empty()) return "";
    // The pictures may have been set after the component woke.
    if (index_.empty()) Refill();
    const int a = index_.front();
    index_.erase(index_.begin());
    if (index_.empty()) Refill();
    // The positions date from the last Refill; if sprites has become shorter since, a position
    // past its end gives the first picture instead.
    return a < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(a)] : sprites.front();
}

std::string FakeFlags::GetRandomFlag() {
    FakeFlags* instance = Instance();
    if (!instance) {
        Log::Warning("No flags in the scene; an opponent goes without one");
        return "";
    }
    return instance->NextFlag();
}

std::vector<std::string> FakeFlags::Read(const nlohmann::json& object, const std::string& file,
                                         const std::string& path) {
    LayoutReader r(object, file, path);
    const nlohmann::json& list = r.Array("sprites");
    if (list.empty()) r.Fail("sprites", "at least one flag picture: every computer opponent shows a flag");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string name = LayoutReader::AsString(list[i], file, r.PathOf("sprites", i));
        if (name.empty()) throw LayoutError(file, r.PathOf("sprites", i), "the name of a flag picture");
        out.push_back(std::move(name));
    }
    r.Finish();
    return out;
}

}  // namespace zorbel
