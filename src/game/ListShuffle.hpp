#pragma once
// The game's common in-place shuffle, for any list with size() and
// operator[]: the letter list, the enemy models and AI colours, the bracket's
// player lists. All calls of a world's game share one generator, made from
// the shared random source the first time it is needed, so a seeded run
// shuffles the same way.
#include "platform/random/Random.hpp"

#include <cstddef>
#include <utility>

namespace zorbel {

class ListShuffle {
public:
    /// The generator shared by every Shuffle call; made on first use.
    static Rng& Generator();
    /// Drops the generator, so the next shuffle makes a fresh one from the shared
    /// source. Call it after reseeding the shared source to make a game repeat.
    static void Reset();
};

/// Reorders the list in place: while n > 1, swap entry n - 1 with a random one of the first n,
/// drawn from `rng`.
template <class List>
void Shuffle(List& list, Rng& rng) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = rng.Next(0, n);
        n -= 1;
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

/// The same, on the generator every game shuffle shares.
template <class List>
void Shuffle(List& list) {
    Shuffle(list, ListShuffle::Generator());
}

}  // namespace zorbel
