/*
 * Checks four separate services: random draws, log capture, embedded resources, and the file
 * helpers with their choice of data folder. The random tests seed or replace the shared source
 * behind Random, and the data folder test rewrites process-wide environment variables, so both put
 * back what they replaced for the tests that follow. The file test works in a temporary folder of
 * its own.
 */
#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

namespace zorbel {
namespace {

TEST(RandomTest, RangesHonourTheirEndsAndASeedRepeatsTheSequence) {
    Random::InitState(7);
    std::set<int> ints;
    // Both start outside 0.25 to 0.5 on the wrong side, so the first draw replaces them.
    float lo = 1, hi = 0;
    // The margins checked after the loop are 0.001 of a range 0.25 wide, or 0.4 percent, so about
    // 80 of the 20000 draws should land in each.
    for (int i = 0; i < 20000; ++i) {
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        // The upper end is exclusive for integers but inclusive for floats, as the two pairs of
        // checks show.
        ASSERT_LT(n, 3);
        ints.insert(n);
        const float f = Random::Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_EQ(ints.size(), 3u);
    EXPECT_LT(lo, 0.251f);  // the whole range is used, not a corner of it
    EXPECT_GT(hi, 0.499f);
    // An empty integer range returns its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);

    // Mixes the shared sequence with a generator derived from it, so that reseeding must repeat
    // both. Draws of 12 and 345 give 12345, and a difference in either one changes the number.
    auto draw = [] {
        std::vector<int> out;
        Rng g = Random::NewGenerator();
        for (int i = 0; i < 5; ++i) out.push_back(Random::Range(0, 1000) * 1000 + g.Next(0, 1000));
        return out;
    };
    Random::InitState(99);
    const auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(draw(), first);
}

// The draws are written out so that the browser's library deals what the desktop's does; on
// the desktop they must be, draw for draw, what its std::uniform_int_distribution gives.
TEST(RandomTest, IntegerDrawsAreTheDesktopLibrarysOwn) {
    struct Case {
        int lo, hiExclusive;
    };
    // The ranges include powers of two, odd widths and negative starts. INT_MIN to INT_MAX is
    // wider than an int can hold, so its width has to be worked out in a larger or unsigned type.
    for (const Case c : {Case{0, 2}, Case{0, 3}, Case{1, 27}, Case{-5, 5}, Case{0, 41}, Case{INT_MIN, INT_MAX},
                         Case{-1000000, 7}, Case{0, 1 << 30}}) {
        SCOPED_TRACE(std::to_string(c.lo) + " to " + std::to_string(c.hiExclusive));
        // Two engines with the same seed, one for each side. The sides must also use up the same
        // number of engine values per draw, or they would drift apart from then on.
        std::mt19937_64 ours(12345), theirs(12345);
        Random::UseSource(&ours);
        // The standard distribution includes its upper end, hence the minus one: Case{0, 3}
        // becomes 0 to 2.
        std::uniform_int_distribution<int> d(c.lo, c.hiExclusive - 1);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(Random::Range(c.lo, c.hiExclusive), d(theirs)) << "draw " << i;
        // The source points to an engine local to this iteration, so it is unset before that
        // engine goes away.
        Random::UseSource(nullptr);
    }
    std::mt19937_64 ours(99), theirs(99);
    Random::UseSource(&ours);
    // A float draw is a whole number from 0 to 2^24, both ends included, divided by 2^24. A float
    // holds each of those integers exactly, so the comparison can be exact and 1.0 itself can come
    // up.
    std::uniform_int_distribution<std::uint32_t> grid(0, 1u << 24);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(Random::Range(0.0f, 1.0f), static_cast<float>(grid(theirs)) / static_cast<float>(1u << 24));
    Random::UseSource(nullptr);
}

TEST(LogTest, NumberedPlaceholdersAndLevelsReachTheCapture) {
    // Constructed before the first message so that it catches the three lines below.
    LogCapture capture;
    Log::Info("Loading scene at index {0}", 3);
    // The numbers pick arguments by position, so the text may use them in a different order from
    // the call.
    Log::Warning("{1} before {0}", "second", "first");
    Log::Error("plain");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Loading scene at index 3");
    EXPECT_EQ(lines[1].text, "first before second");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "plain"));
}

TEST(ResourcesTest, MissingNamesAreAbsentNotAnError) {
    EXPECT_FALSE(Resources::Find("no-such-resource").has_value());
    EXPECT_FALSE(Resources::Find("").has_value());
    // Each name that is listed must also be found, which ties the listing to the lookup.
    for (auto name : Resources::Names()) EXPECT_TRUE(Resources::Find(name).has_value()) << name;
}

// The XDG rules take only absolute paths: a relative XDG_DATA_HOME (or HOME) put the
// player's progress wherever the game was started, and with neither set it went to
// ./zorbel-data. The user database knows the home folder when the environment does not.
TEST(FilesTest, DataFolderFollowsOverrideThenEnvironmentThenTheUserDatabase) {
    // The optional tells a variable that was unset from one that was set to an empty string, so
    // each can be restored as it was.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // The order of these names must match the order of values in the loop below, which pairs them
    // by index. Each value is copied, since later setenv calls may invalidate the pointer from
    // getenv.
    for (const char* name : {"ZORBEL_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // Asks the user database by user id, so the answer does not depend on HOME, which the cases
    // change.
    const char* userHome = ::getpwuid(::getuid())->pw_dir;
    struct Case {
        const char* zorbel;
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // Only the program's own variable may be relative. An empty or relative XDG_DATA_HOME is
    // passed over in favour of HOME, and a missing or relative HOME in favour of the user
    // database.
    const Case cases[] = {
        {"/tmp/zorbel-env", "/tmp/xdg", "/tmp/home", "/tmp/zorbel-env"},
        {"relative-is-the-players-choice", "/tmp/xdg", "/tmp/home", "relative-is-the-players-choice"},
        {nullptr, "/tmp/xdg", "/tmp/home", "/tmp/xdg/zorbel"},
        {nullptr, "relative/xdg", "/tmp/home", "/tmp/home/.local/share/zorbel"},
        {nullptr, "", "/tmp/home", "/tmp/home/.local/share/zorbel"},
        {nullptr, nullptr, "/tmp/home", "/tmp/home/.local/share/zorbel"},
        {nullptr, nullptr, nullptr, std::filesystem::path(userHome) / ".local/share/zorbel"},
        {nullptr, "relative/xdg", "relative/home", std::filesystem::path(userHome) / ".local/share/zorbel"},
    };
    // An explicit path would win over the environment, so it is cleared before the cases and again
    // after each one.
    Files::SetDataPath({});
    for (const Case& c : cases) {
        const char* values[] = {c.zorbel, c.xdg, c.home};
        for (int i = 0; i < 3; ++i)
            values[i] ? ::setenv(saved[i].name.c_str(), values[i], 1) : ::unsetenv(saved[i].name.c_str());
        // The environment changes between rounds, so DataPath must follow its current state and
        // not an answer kept from an earlier call.
        EXPECT_EQ(Files::DataPath(), c.expected) << (c.zorbel ? c.zorbel : "-") << " " << (c.xdg ? c.xdg : "-")
                                                 << " " << (c.home ? c.home : "-");
        EXPECT_EQ(Files::DataPathFallback(), "");
        Files::SetDataPath("/tmp/explicit");
        EXPECT_EQ(Files::DataPath(), "/tmp/explicit");
        Files::SetDataPath({});
    }
    for (const Saved& s : saved)
        s.value ? ::setenv(s.name.c_str(), s.value->c_str(), 1) : ::unsetenv(s.name.c_str());
}

TEST(FilesTest, WriteAllBytesReplacesWholeFilesAndReportsTheirPath) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-files-" + std::to_string(::getpid()));
    Files::CreateDirectory(dir / "a" / "b");
    const auto file = dir / "a" / "b" / "f.txt";
    // The longer text goes first, so that an overwrite without truncation would leave its tail
    // behind "second".
    Files::WriteAllBytes(file, "first version, longer");
    Files::WriteAllBytes(file, "second");
    EXPECT_EQ(Files::ReadAllBytes(file).value(), "second");
    EXPECT_FALSE(Files::Exists(file.string() + ".tmp"));
    try {
        Files::WriteAllBytes(dir / "missing-folder" / "x", "y");
        FAIL() << "writing into a missing folder must throw";
    } catch (const FileError& e) {
        // The message must name the path, so that whoever reads the error can tell which file was
        // meant.
        EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
