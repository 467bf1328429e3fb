#pragma once
// The made-up names of the computer opponents. The tables belong to the world
// that runs the game, not to a level: each is shuffled on its first draw and
// then handed out in that order, each name once, round and round, so
// consecutive levels keep going through the same order. A designer file may
// replace the built-in tables before the first draw.
#include "game/LayoutReader.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorbel {

class FakeNames {
public:
    /// The sizes of the tables; a designer table of another size is refused.
    static constexpr std::size_t kFakeNameCount = 30;
    static constexpr std::size_t kFemaleNameCount = 41;

    /// Full names "First Last", then first names alone (20 and 10 in the built-in table).
    static std::vector<std::string>& fakeNames();
    /// Single-word female first names (41 in the built-in table).
    static std::vector<std::string>& femaleNames();
    /// Next positions in the tables; -1 until the first draw.
    static int& currentIndex();
    static int& currentFemaleIndex();

    /// The next female name; the only name source the game uses.
    static std::string GetRandomFemaleName();
    /// The next entry of fakeNames cut at its first space.
    static std::string GetRandomFirstName();
    /// The next entry of fakeNames, whole.
    static std::string GetRandomRame();

    /// Shuffles the tables in place with a fresh generator (k from n - 1 down to 1, j in [0, k]).
    static void Shuffle();
    static void ShuffleFemaleNames();

    /// Replaces the tables from {"fakeNames": [...], "femaleNames": [...]} (each optional) and
    /// restarts both orders. A table has exactly its built-in size; a female name is one word; a
    /// full name is one word or two separated by one space. Throws LayoutError.
    static void Load(const nlohmann::json& object, const std::string& file, const std::string& path = "");
    /// The tables as they were loaded, unshuffled, and fresh indices: the next draw shuffles them
    /// anew, so a reseeded source deals the same names again (a day's table).
    static void Restart();
    /// The built-in tables and fresh indices (tests, a new run).
    static void ResetToDefaults();
};

}  // namespace zorbel
