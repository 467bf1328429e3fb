#pragma once
// Random numbers. One shared source serves every Range() call of a world's
// game (the running world's own, which the world hands over when it becomes
// the thread's current one; without a world, the thread's) so that a seed
// makes a whole run repeatable; Rng is a separate generator for
// shuffles that must not disturb the shared sequence.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zorbel {

/// A separate pseudo-random generator with its own state.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    /// Uniform float in [0, 1).
    double NextDouble();

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    /// The source Range() draws from on this thread from now on; null goes back to the thread's own.
    /// The caller keeps it alive until it hands over another.
    static void UseSource(std::mt19937_64* source);
    /// Reseeds the shared source (a test, or --seed).
    static void InitState(std::uint64_t seed);
    /// Uniform float in [a, b], both ends included; order of a and b does not matter.
    static float Range(float a, float b);
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [0, 1].
    static float Value();
    /// A fresh generator seeded from the shared source, so a seeded run stays repeatable.
    static Rng NewGenerator();
    /// A seed for a new world's source, drawn from the thread's own, so worlds made after a seed repeat too.
    static std::uint64_t NewSourceSeed();
};

}  // namespace zorbel
