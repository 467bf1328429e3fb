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

int UniformInt(std::mt19937_64& e, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hiExclusive - 1);
    return d(e);
}

}  // namespace

int Rng::Next(int minInclusive, int maxExclusive) { return UniformInt(engine_, minInclusive, maxExclusive); }

double Rng::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void Random::UseSource(std::mt19937_64* source) { lent = source; }

void Random::InitState(std::uint64_t seed) { Shared().seed(seed); }

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    // Closed range: draw on [0, 1] by dividing by the top of the 24-bit grid.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    const float t = static_cast<float>(d(Shared())) / static_cast<float>(1u << 24);
    return a + (b - a) * t;
}

int Random::Range(int minInclusive, int maxExclusive) { return UniformInt(Shared(), minInclusive, maxExclusive); }

float Random::Value() { return Range(0.0f, 1.0f); }

Rng Random::NewGenerator() { return Rng(Shared()()); }

std::uint64_t Random::NewSourceSeed() { return ThreadSource()(); }

}  // namespace zorbel
