#pragma once
#include "flow/DailyTable.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <span>
#include <string>
#include <string_view>

namespace zorbel {

/// The game modes' command line, parsed and checked. A bad option is a usage
/// message, never a half-started game.
struct GameOptions {
    enum class FrontEnd { Default, Headless, Console, Window };

    FrontEnd frontEnd = FrontEnd::Default;
    bool autoplay = false;
    /// The terminal game as lines of text rather than on the whole screen.
    bool plain = false;
    bool dev = false;
    /// Plays the scripted recording on the demo level instead of the player's levels; implies dev.
    bool demo = false;
    /// Every log line on stderr too, not only the warnings and errors.
    bool verbose = false;
    bool help = false;
    bool version = false;
    /// Game seconds per real second, from minSpeed to maxSpeed; absent: real time on the
    /// console, as fast as it goes headless.
    std::optional<double> speed;
    /// Slower than this one frame takes minutes of real time; faster, no clock keeps up.
    static constexpr double minSpeed = 0.01;
    static constexpr double maxSpeed = 10000;
    /// Stop after this many finished levels; absent: play on until quit (with --demo, 1).
    std::optional<int> levels;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    /// --words: the language words are judged in, stored as the player's choice.
    std::optional<std::string> words;
    /// --more-time, --reduced-motion, --large-text, --colour-safe (=on or =off): the player's
    /// switches of SettingsManager::accessSwitches, in that order, stored as the settings menu
    /// stores them; absent, the stored ones stand.
    std::array<std::optional<bool>, 4> access;
    /// Scene files from this folder instead of the ones built in.
    std::optional<std::filesystem::path> scenesDir;
    /// Start at this level, labelled with its number, and play on from it; the stored level is
    /// never written.
    std::optional<int> level;
    /// Today's table (or --date's) instead of the player's levels; the stored level stays as it is.
    bool daily = false;
    /// --date: the day whose table --daily deals; absent, today's.
    std::optional<CalendarDay> date;
    /// The player's today; absent, the session reads the local clock (tests set it).
    std::optional<CalendarDay> today;
    /// The window on SDL's offscreen driver: no display needed, nothing shown.
    bool offscreen = false;
    /// Write the frame at game time `at` to this PNG file and stop.
    std::optional<std::filesystem::path> screenshot;
    double at = 5.0;
    /// An input script to play at its game times: a file, or "-" for standard input.
    std::optional<std::string> input;

    /// Parses the arguments after the program's name; nullopt after writing what is wrong to `err`.
    static std::optional<GameOptions> Parse(std::span<const std::string_view> args, std::ostream& err);
    /// The text --help prints.
    static std::string_view Usage();
};

}  // namespace zorbel
