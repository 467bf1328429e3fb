/*
 * Deals names from two tables, one mixed and one of female names, each with its own position. A
 * position of -1 asks for a shuffle at the next draw; Load, Restart and ResetToDefaults set it
 * after putting the tables in place. Draw then walks the table in order and wraps without a new
 * shuffle. The tables, the copies a restart deals from and both positions live in one NameTables
 * object, reached through Tables().
 */
#include "game/FakeNames.hpp"

#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {
namespace {

// 20 names with a family name and 10 without; each would pass IsFullName, as names from a file
// must.
std::vector<std::string> DefaultFakeNames() {
    return {"Mara Lindqvist", "Tobias Kerr",   "Ines Albescu",  "Rafe Okonkwo",  "Lena Marsh",
            "Dario Venti",    "Sofie Brandt",  "Cal Whitmore",  "Nadia Petrova", "Ezra Quinlan",
            "Priya Raman",    "Hugo Lestrade", "Keiko Arai",    "Milo Fenwick",  "Ana Sobral",
            "Jonah Reyes",    "Freya Holm",    "Luca Moretti",  "Zoe Castell",   "Omar Haddad",
            "Bea",            "Theo",          "Ivy",           "Nico",          "Rosa",
            "Kai",            "Elsa",          "Finn",          "Lila",          "Otto"};
}

std::vector<std::string> DefaultFemaleNames() {
    return {"Amelia", "Beatrix", "Clara",   "Daphne",  "Elena",  "Fiona",   "Greta",   "Hazel",  "Isla",
            "Juno",   "Kira",    "Lucia",   "Maeve",   "Nora",   "Olive",   "Petra",   "Quinn",  "Rhea",
            "Selma",  "Tessa",   "Uma",     "Vera",    "Wren",   "Xenia",   "Yara",    "Zelda",  "Astrid",
            "Bianca", "Cora",    "Delia",   "Esme",    "Flora",  "Gemma",   "Hanna",   "Iris",   "Jolene",
            "Livia",  "Mira",    "Noemi",   "Paloma",  "Sadie"};
}

// Both name tables shuffle the same way: k from the top down, j anywhere at or below k.
void ShuffleNames(std::vector<std::string>& names) {
    Rng rng = Random::NewGenerator();
    // Next leaves out its upper bound, so k + 1 lets a name stay in its place. An empty or
    // one-name table skips the loop.
    for (int k = static_cast<int>(names.size()) - 1; k >= 1; --k) {
        const int j = rng.Next(0, k + 1);
        std::swap(names[static_cast<std::size_t>(k)], names[static_cast<std::size_t>(j)]);
    }
}

// With 41 names the first draw finds -1, shuffles, returns names[0] and leaves the index at 1; the
// 41st returns names[40] and sets it to 0, so the 42nd repeats the first. The callback must
// reorder the very table that names refers to, which is read right afterwards.
std::string Draw(std::vector<std::string>& names, int& index, void (*shuffle)()) {
    if (names.empty()) return "";
    // An index past the end starts over at 0 in the present order; only a negative one shuffles.
    if (index < 0 || index >= static_cast<int>(names.size())) {
        if (index < 0) shuffle();
        index = 0;
    }
    std::string name = names[static_cast<std::size_t>(index)];
    index += 1;
    if (index >= static_cast<int>(names.size())) index = 0;
    return name;
}

bool IsSingleWord(const std::string& s) {
    return !s.empty() && s.find_first_of(" \t\r\n") == std::string::npos;
}

// Splits at the first space and wants one word on each side, so "A B" passes while "A B C", "A "
// and " B" fail.
bool IsFullName(const std::string& s) {
    const auto space = s.find(' ');
    if (space == std::string::npos) return IsSingleWord(s);
    return IsSingleWord(s.substr(0, space)) && IsSingleWord(s.substr(space + 1));
}

std::vector<std::string> ReadNames(LayoutReader& r, const std::string& field, std::size_t size,
                                   bool (*valid)(const std::string&), const char* expected) {
    const nlohmann::json& table = r.Array(field);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::string name = LayoutReader::AsString(table[i], r.file(), r.PathOf(field, i));
        if (!valid(name)) throw LayoutError(r.file(), r.PathOf(field, i), expected);
        out.push_back(std::move(name));
    }
    // The draw order wraps after a fixed count (the 42nd opponent is the first again), and the
    // roster's variety rests on it; a shorter table would repeat names within a tournament.
    if (out.size() != size)
        r.Fail(field, "exactly " + std::to_string(size) + " names (found " + std::to_string(out.size()) + ")");
    return out;
}

}  // namespace

namespace {

// Members are initialised in the order declared, so the loaded copies must stay below the tables
// they copy.
struct NameTables {
    std::vector<std::string> fakeNames = DefaultFakeNames();
    std::vector<std::string> femaleNames = DefaultFemaleNames();
    int currentIndex = -1;
    int currentFemaleIndex = -1;
    // The tables as loaded, before any shuffle: a restart deals from these again.
    std::vector<std::string> loadedFakeNames = fakeNames;
    std::vector<std::string> loadedFemaleNames = femaleNames;
};

NameTables& Tables() { return CurrentOwned<NameTables>(); }

}  // namespace

std::vector<std::string>& FakeNames::fakeNames() { return Tables().fakeNames; }
std::vector<std::string>& FakeNames::femaleNames() { return Tables().femaleNames; }
int& FakeNames::currentIndex() { return Tables().currentIndex; }
int& FakeNames::currentFemaleIndex() { return Tables().currentFemaleIndex; }

void FakeNames::Shuffle() { ShuffleNames(fakeNames()); }

void FakeNames::ShuffleFemaleNames() { ShuffleNames(femaleNames()); }

std::string FakeNames::GetRandomFemaleName() { return Draw(femaleNames(), currentFemaleIndex(), &ShuffleFemaleNames); }

std::string FakeNames::GetRandomRame() { return Draw(fakeNames(), currentIndex(), &Shuffle); }

// Draws from the same table as GetRandomRame, and so uses up one of its names.
std::string FakeNames::GetRandomFirstName() {
    std::string name = GetRandomRame();
    const auto space = name.find(' ');
    return space == std::string::npos ? name : name.substr(0, space);
}

void FakeNames::Load(const nlohmann::json& object, const std::string& file, const std::string& path) {
    LayoutReader r(object, file, path);
    std::vector<std::string> full = fakeNames();
    std::vector<std::string> female = femaleNames();
    if (r.Has("fakeNames"))
        full = ReadNames(r, "fakeNames", kFakeNameCount, &IsFullName,
                         "a first name, or a first and a family name with one space");
    if (r.Has("femaleNames"))
        female = ReadNames(r, "femaleNames", kFemaleNameCount, &IsSingleWord, "a first name of one word");
    r.Finish();
    // Both tables have been read and checked by now, so a load that throws on a bad name or count
    // has changed nothing. The loaded copies are taken first because the moves below give up the
    // contents of full and female.
    Tables().loadedFakeNames = full;
    Tables().loadedFemaleNames = female;
    fakeNames() = std::move(full);
    femaleNames() = std::move(female);
    currentIndex() = -1;
    currentFemaleIndex() = -1;
}

// Putting the loaded order back matters: a shuffle rearranges what it finds, so the same random
// numbers give the same names only from the same starting order.
void FakeNames::Restart() {
    NameTables& t = Tables();
    t.fakeNames = t.loadedFakeNames;
    t.femaleNames = t.loadedFemaleNames;
    t.currentIndex = -1;
    t.currentFemaleIndex = -1;
}

// Replaces the loaded copies too, so a later Restart deals from the defaults and not from an
// earlier file.
void FakeNames::ResetToDefaults() {
    Tables().loadedFakeNames = DefaultFakeNames();
    Tables().loadedFemaleNames = DefaultFemaleNames();
    fakeNames() = DefaultFakeNames();
    femaleNames() = DefaultFemaleNames();
    currentIndex() = -1;
    currentFemaleIndex() = -1;
}

}  // namespace zorbel
