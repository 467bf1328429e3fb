#include "platform/random/Random.hpp"

#include <cmath>

namespace zorbel {
namespace {

// Code that runs without a world (a tool, a test of a plain object) draws from
// its thread's own source; a world's game draws from the world's.
std::mt19937_64& ThreadSource() {
    thread_local std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

thread_local std::mt19937_64* lent = nullptr;

std::mt19937_64& Shared() { return lent ? *lent : ThreadSource(); }

// A uniform draw from [0, range) with Lemire's multiply-and-shift, exactly as GCC's
// std::uniform_int_distribution draws from a 64-bit engine. The standard leaves the algorithm
// to each library, and the browser's (LLVM's) draws otherwise; written out, a seed deals the
// same names, letters and words in the browser as on the desktop, and the desktop's games
// are the ones they always were.
std::uint64_t Below(std::mt19937_64& e, std::uint64_t range) {
    unsigned __int128 product = static_cast<unsigned __int128>(e()) * range;
    auto low = static_cast<std::uint64_t>(product);
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(e()) * range;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// [lo, hi], both inclusive, as std::uniform_int_distribution(lo, hi) gives it.
template <class T>
T Between(std::mt19937_64& e, T lo, T hi) {
    const std::uint64_t range = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    return static_cast<T>(static_cast<std::uint64_t>(lo) + Below(e, range + 1));
}

int UniformInt(std::mt19937_64& e, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return Between<int>(e, lo, hiExclusive - 1);
}

}  // namespace

int Rng::Next(int minInclusive, int maxExclusive) { return UniformInt(engine_, minInclusive, maxExclusive); }

double Rng::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void Random::UseSource(std::mt19937_64* source) { lent = source; }

void Random::InitState(std::uint64_t seed) { Shared().seed(seed); }

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    // Closed range: draw on [0, 1] by dividing by the top of the 24-bit grid.
    const float t = static_cast<float>(Between<std::uint32_t>(Shared(), 0, 1u << 24)) / static_cast<float>(1u << 24);
    return a + (b - a) * t;
}

int Random::Range(int minInclusive, int maxExclusive) { return UniformInt(Shared(), minInclusive, maxExclusive); }

float Random::Value() { return Range(0.0f, 1.0f); }

Rng Random::NewGenerator() { return Rng(Shared()()); }

std::uint64_t Random::NewSourceSeed() { return ThreadSource()(); }

}  // namespace zorbel
