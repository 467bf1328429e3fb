/*
 * Turns the command line into a GameOptions value, or into one error line and no value. Parse
 * walks the arguments once: an option with a value goes through TakesValue and then TakeValue, a
 * player's switch through AccessIndex, and the rest through a chain of name comparisons. Rules
 * that tie options to each other are checked after the walk, so the order in which they were typed
 * does not matter to them. Front ends are set through SetFrontEnd alone, which refuses a second,
 * different choice. Apart from the error stream, the state lives in the one GameOptions object
 * being filled, which is returned only when each check has passed.
 */
#include "app/session/GameOptions.hpp"

#include "flow/SettingsManager.hpp"
#include "platform/core/Printable.hpp"
#include "words/ZorbelDictionary.hpp"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string>

namespace zorbel {
namespace {

// The limits in this text are plain words, not built from the constants. The range of --speed, for
// one, stands here, in TakeValue's error message and in GameOptions::minSpeed and maxSpeed, so a
// change to it has to be made in all three places.
constexpr std::string_view kUsage =
    "Usage: zorbel [--window | --console | --headless] [OPTIONS]\n"
    "       zorbel --daily [--date YYYY-MM-DD] [--window | --console | --headless]\n"
    "       zorbel words [--phonetic] [--bases] [--data-dir DIR] [WORD...]\n"
    "       zorbel balance [--games N] [--model slow|typical|fast] [--levels A-B] [--seed S] [--csv]\n"
    "       zorbel --help | --version\n"
    "\n"
    "Plays the game. With no front end named, it opens a window where there is a\n"
    "display (DISPLAY or WAYLAND_DISPLAY), else it plays in the terminal (--console).\n"
    "\n"
    "Front ends:\n"
    "  --console         play in this terminal in real time, on the whole screen: type\n"
    "                    letters, Backspace deletes, Enter submits the word (and goes on\n"
    "                    after a level), Ctrl-U and Ctrl-W delete back to the letter,\n"
    "                    Esc asks before it quits, Ctrl-C quits\n"
    "  --plain           with --console: one line per event instead of the screen, for\n"
    "                    screen readers and pipes (the default when stdout is not a\n"
    "                    terminal or TERM is dumb); Enter starts, Esc quits at once\n"
    "  --window          play in a window: mouse, touch and keyboard; each level waits\n"
    "                    on its start screen for a tap (or Enter); F11 full screen,\n"
    "                    Esc or closing the window saves and quits\n"
    "  --headless        run without a screen on a fixed 1/60 s clock, as fast as it goes\n"
    "\n"
    "Options:\n"
    "  --daily           today's table (by this computer's clock): one table game a\n"
    "                    day, dealt the same for every player; the first game begun\n"
    "                    today counts for the record (quitting it counts as a loss),\n"
    "                    the rest are practice; ends with a line to copy that shows\n"
    "                    how it went without a word; the stored level stays as it is\n"
    "  --date YYYY-MM-DD with --daily: that day's table instead, for practice unless\n"
    "                    it is today\n"
    "  --level N         start at level N and play on from it (N+1, N+2, ...); the\n"
    "                    stored level is neither read nor changed, and no coins banked\n"
    "  --offscreen       the window without a display (SDL's offscreen driver)\n"
    "  --screenshot FILE write the frame at time --at to FILE (PNG) and stop;\n"
    "                    runs offscreen on a fixed clock with a data folder of its own\n"
    "                    unless --data-dir is given\n"
    "  --at SECONDS      the time of --screenshot since start (default 5); a held\n"
    "                    game (the settings menu open) stops its clock, not this\n"
    "  --input FILE      play the lines of FILE (- for standard input, read to its\n"
    "                    end first) at their times since start, in every front end:\n"
    "                      SECONDS tap NAME   the button of that name (SettingsButton;\n"
    "                                         TapToStart passes the start screen)\n"
    "                      SECONDS tap X Y    a point of the 1080x1920 frame, from the\n"
    "                                         top left\n"
    "                      SECONDS keys TEXT  letters, <enter>, <delete>\n"
    "                    and # comments; a line it cannot read stops the run before\n"
    "                    the game starts, naming the line\n"
    "  --autoplay        a bot types for your seat (real words, and now and then a miss)\n"
    "                    and passes the start screen,\n"
    "                    on a data folder of its own unless --data-dir is given, so\n"
    "                    your level and coins stay as they are\n"
    "  --speed X         run X times faster than real time (X from 0.01 to 10000)\n"
    "  --levels N        stop after N finished levels (N >= 1; with --demo, 1)\n"
    "  --seed N          seed the game's random numbers, so a run can be repeated\n"
    "  --data-dir DIR    keep the word files, stored values and analytics in DIR\n"
    "  --words LANG      judge words in en-US (American English) or en-GB (British\n"
    "                    English), and keep that choice for later runs\n"
    "  --more-time       every turn 1.5 times as long, for slow typing or assistive\n"
    "                    input\n"
    "  --reduced-motion  no camera moves; the bomb and the coins shrink and grow in\n"
    "                    place instead of flying (the window)\n"
    "  --large-text      the window's type 1.25 times as large\n"
    "  --colour-safe     seat colours told apart under the common colour-vision\n"
    "                    deficiencies\n"
    "                    Each of these four is kept for later runs, as the settings\n"
    "                    menu keeps it; --more-time=off (and so on) turns one off\n"
    "  --scenes-dir DIR  read the scene files (build.json, main.json, levels) from DIR\n"
    "  --dev             run as a development build (its development-only behaviour)\n"
    "  --demo            play the scripted two-seat recording once on the demo level\n"
    "                    (your seat's words are typed for you); implies --dev, and\n"
    "                    leaves your level, coins and settings as they are\n"
    "  --verbose         every line of the game's log on stderr, not only its warnings\n"
    "                    and errors\n"
    "  --help            this text\n"
    "  --version         the program's version\n"
    "\n"
    "The data folder is $ZORBEL_DATA_DIR, else $XDG_DATA_HOME/zorbel, else\n"
    "~/.local/share/zorbel (HOME, or the user's home folder in the user database;\n"
    "relative paths in XDG_DATA_HOME and HOME are ignored); without any home folder,\n"
    "./zorbel-data. Ctrl-C, SIGTERM and a closed terminal (SIGHUP) save and quit.\n"
    "\n"
    "A value that begins with '-' is written after '=' (--data-dir=-odd): on its\n"
    "own it is read as the next option, and the one before is refused for want of\n"
    "a value (a negative number, and - for --input, are still values).\n"
    "\n"
    "The game's log goes to zorbel.log in the data folder (the run before kept as\n"
    "zorbel.log.old); its warnings and errors also go to stderr, while the\n"
    "whole-screen terminal game is drawn only its errors.\n"
    "Exit status: 0 done, 2 bad command line (an --input file that cannot be read\n"
    "is one), 3 the game could not start (a bad scene file, a word file that would\n"
    "not load, another Zorbel using the data folder, a data folder that cannot be\n"
    "locked or whose path is too long for the stored values, no display for\n"
    "--window) or stopped making progress, 4 an output could not be written (the\n"
    "game's lines, a screenshot, a table), 5 the progress could not be stored.\n";

// Reads the whole of the text as one number of type T. Text that is empty, starts with a space or
// a plus sign, or does not fit in T gives false, and so does a minus sign when T is unsigned, as
// it is for --seed.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be compared too: "12x" yields 12 with the end at the x, and is refused.
    return ec == std::errc() && end == text.data() + text.size();
}

// Takes a decimal number within minSpeed and maxSpeed, both included. The value is written before
// the range is checked, so it may be changed even when the answer is false; the --at option
// depends on that for its zero.
bool ParseSpeed(std::string_view text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(std::string(text), &used);
        // The count of used characters refuses trailing text such as "2x". The range test also
        // turns away "inf" and "nan", which stod reads as numbers: infinity is above the maximum,
        // and each comparison with a NaN is false.
        return used == text.size() && value >= GameOptions::minSpeed && value <= GameOptions::maxSpeed;
    } catch (const std::exception&) {
        // stod throws for text that is no number and for one outside the range of double; both
        // become an ordinary refusal, so the caller can print its own message.
        return false;
    }
}

// One option that takes a value; false after an error line.
bool TakeValue(std::string_view option, std::string_view value, GameOptions& o, std::ostream& err) {
    // Each numeric branch parses into a local and copies it to the options only once it is
    // accepted, the comma expression storing the value and returning true in one go. A refused
    // value prints its message and falls through to the final return false. An option given twice
    // keeps the later value.
    if (option == "--speed") {
        double speed = 0;
        if (ParseSpeed(value, speed)) return o.speed = speed, true;
        err << "zorbel: --speed needs a number from 0.01 to 10000, not '" << Printable(value) << "'\n";
    } else if (option == "--levels") {
        int levels = 0;
        if (ParseNumber(value, levels) && levels >= 1) return o.levels = levels, true;
        err << "zorbel: --levels needs a whole number of at least 1, not '" << Printable(value) << "'\n";
    } else if (option == "--seed") {
        std::uint64_t seed = 0;
        if (ParseNumber(value, seed)) return o.seed = seed, true;
        err << "zorbel: --seed needs a whole number of at least 0, not '" << Printable(value) << "'\n";
    } else if (option == "--level") {
        int level = 0;
        if (ParseNumber(value, level) && level >= 1) return o.level = level, true;
        err << "zorbel: --level needs a whole number of at least 1, not '" << Printable(value) << "'\n";
    } else if (option == "--date") {
        if (const auto day = CalendarDay::Parse(value)) return o.date = *day, true;
        err << "zorbel: --date needs a day as YYYY-MM-DD (such as 2026-12-31), not '" << Printable(value) << "'\n";
    } else if (option == "--at") {
        double at = 0;
        // The seconds share ParseSpeed and so its range. Zero lies below that range and is let in
        // by its spelling: for "0" ParseSpeed has already set at to 0 when it answers false, and
        // that 0 is what gets stored.
        if (ParseSpeed(value, at) || value == "0") return o.at = at, true;
        err << "zorbel: --at needs a number of seconds, not '" << Printable(value) << "'\n";
    } else if (option == "--input") {
        if (value.empty()) {
            err << "zorbel: --input needs a file, or - for standard input\n";
            return false;
        }
        // A lone "-" is stored as it stands; nothing is opened or read at this point.
        o.input = std::string(value);
        return true;
    } else if (option == "--screenshot") {
        if (value.empty()) {
            err << "zorbel: --screenshot needs a file\n";
            return false;
        }
        o.screenshot = std::filesystem::path(value);
        return true;
    } else if (option == "--words") {
        // The code is looked up first, so an unknown language is refused here, before a game is
        // started with it. The text is kept as it was typed.
        if (ZorbelDictionary::FindLanguage(value)) return o.words = std::string(value), true;
        err << "zorbel: --words needs en-US or en-GB, not '" << value << "'\n";
    } else if (option == "--data-dir" || option == "--scenes-dir") {
        // An empty folder can come from "--data-dir=" or from an empty argument, which
        // LooksLikeOption lets through as a value.
        if (value.empty()) {
            err << "zorbel: " << option << " needs a folder\n";
            return false;
        }
        (option == "--data-dir" ? o.dataDir : o.scenesDir) = std::filesystem::path(value);
        return true;
    }
    // Reached after a message from one of the branches above. A name that TakesValue lists but no
    // branch here handles would also end here, and Parse would then fail without a word of
    // explanation.
    return false;
}

// This list and the branches of TakeValue have to name the same options. One missing here is never
// handed to TakeValue: Parse would treat it as a plain flag and refuse it.
bool TakesValue(std::string_view option) {
    return option == "--speed" || option == "--levels" || option == "--seed" || option == "--data-dir" ||
           option == "--scenes-dir" || option == "--level" || option == "--at" || option == "--screenshot" ||
           option == "--input" || option == "--words" || option == "--date";
}

// The index of a player's switch among SettingsManager::accessSwitches; -1 for another option.
int AccessIndex(std::string_view option) {
    // The index found here is also the index into GameOptions::access, so the two arrays must keep
    // the same order. The table holds names without dashes, hence the substr(2), and the length
    // test keeps a bare "--" from being compared as an empty name.
    for (std::size_t i = 0; i < SettingsManager::accessSwitches.size(); ++i)
        if (option.size() > 2 && option.substr(0, 2) == "--" && option.substr(2) == SettingsManager::accessSwitches[i].option)
            return static_cast<int>(i);
    return -1;
}

// A negative number is a value (to be refused as one); anything else that starts with a dash is an option.
bool LooksLikeOption(std::string_view arg) {
    // "-5" and a lone "-" count as values, as does an empty argument; "--autoplay", "-h" and "-.5"
    // count as options. The length is tested first, so arg[1] is read only when it exists.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

// Naming the same front end twice is accepted; naming two different ones is an error. Parse calls
// this once more after its loop for options that imply the window, so "--console --offscreen" is
// refused just as "--console --window" is.
bool SetFrontEnd(GameOptions& o, GameOptions::FrontEnd f, std::ostream& err) {
    if (o.frontEnd != GameOptions::FrontEnd::Default && o.frontEnd != f) {
        err << "zorbel: choose one of --window, --console and --headless\n";
        return false;
    }
    o.frontEnd = f;
    return true;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view GameOptions::Usage() { return kUsage; }

// Stops at the first error with one line on err and an empty result. Text that is kept is copied
// into strings and paths, so the options do not depend on args afterwards.
std::optional<GameOptions> GameOptions::Parse(std::span<const std::string_view> args, std::ostream& err) {
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        std::string_view value;
        bool inlineValue = false;
        // Only the first '=' splits, and only after two dashes: "--data-dir=a=b" gives the name
        // --data-dir and the value "a=b". Cutting the name off here lets all the comparisons
        // below, and the messages, use it alone. The flag tells "--words=" with an empty value
        // from "--words" with none.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string_view::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        bool ok = true;
        // Options with a value are tested before the access switches and the plain flags, because
        // the later test that refuses any '=' may only see names that take no value.
        if (TakesValue(a)) {
            if (!inlineValue) {
                // "--screenshot --autoplay" is a file name forgotten, not a file named --autoplay.
                if (i + 1 >= args.size() || LooksLikeOption(args[i + 1])) {
                    err << "zorbel: " << Printable(a) << " needs a value\n";
                    return std::nullopt;
                }
                // Stepping i forward uses up the value, so the loop does not read it again as an
                // option. In "--speed -1" the -1 gets this far as a value, and TakeValue then
                // refuses it for its range.
                value = args[++i];
            }
            ok = TakeValue(a, value, o, err);
        } else if (const int access = AccessIndex(a); access >= 0) {
            // A bare switch means on. Only an explicit "=off" stores false, which keeps a switch
            // turned off apart from one that was not mentioned.
            if (!inlineValue || value == "on") o.access[static_cast<std::size_t>(access)] = true;
            else if (value == "off") o.access[static_cast<std::size_t>(access)] = false;
            else {
                err << "zorbel: " << a << " takes on or off, not '" << Printable(value) << "'\n";
                ok = false;
            }
        } else if (inlineValue) {
            err << "zorbel: " << Printable(a) << " takes no value\n";
            ok = false;
        } else if (a == "--headless") {
            ok = SetFrontEnd(o, FrontEnd::Headless, err);
        } else if (a == "--console") {
            ok = SetFrontEnd(o, FrontEnd::Console, err);
        } else if (a == "--plain") {
            o.plain = true;
        } else if (a == "--window") {
            ok = SetFrontEnd(o, FrontEnd::Window, err);
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--demo") {
            // The scripted mode exists in development builds only.
            o.demo = o.dev = true;
        } else if (a == "--daily") {
            o.daily = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Help and version only set a flag here: the remaining arguments are still read, and a
            // bad one after --help still makes the parse fail.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            err << "zorbel: unknown option '" << Printable(a) << "'. Run 'zorbel --help' for the options.\n";
            ok = false;
        }
        // The half-filled options are dropped at the first failure, so a caller never gets a
        // result from a refused command line.
        if (!ok) return std::nullopt;
    }
    // Checked after the loop, so that "--plain --headless" and "--headless --plain" are refused
    // alike. With no front end named, --plain passes this test and the choice stays at Default.
    if (o.plain && o.frontEnd != FrontEnd::Default && o.frontEnd != FrontEnd::Console) {
        err << "zorbel: --plain is for the terminal game (--console)\n";
        return std::nullopt;
    }
    if (o.demo && o.autoplay) {
        err << "zorbel: --demo types your seat's words from its script; leave out --autoplay\n";
        return std::nullopt;
    }
    // A date alone would have no effect on an ordinary game, so it is refused rather than ignored.
    // --daily without a date is fine and leaves the date empty.
    if (o.date && !o.daily) {
        err << "zorbel: --date chooses the day of --daily's table; add --daily\n";
        return std::nullopt;
    }
    // The day's table fixes what is played, so neither a script nor a starting level can go with
    // it. When both were given, the message names --demo only.
    if (o.daily && (o.demo || o.level)) {
        err << "zorbel: --daily plays the day's table; leave out " << (o.demo ? "--demo" : "--level") << "\n";
        return std::nullopt;
    }
    // A picture needs the window, and without a display it can only be the offscreen one.
    if ((o.offscreen || o.screenshot) && !SetFrontEnd(o, FrontEnd::Window, err)) return std::nullopt;
    // By now the front end is the window, or the parse has failed. A screenshot is therefore taken
    // offscreen even when --window was typed out.
    if (o.screenshot) o.offscreen = true;
    // The recording has one game in it; played on, it would only run out of script again.
    if (o.demo && !o.levels) o.levels = 1;
    // The levels limit was filled in just above only where none was given: "--demo" stops after 1
    // level, while "--demo --levels 3" keeps its 3.
    return o;
}

}  // namespace zorbel
