/*
 * Runs many simulated games per level and seed and reports how the levels are balanced. Parse
 * turns the arguments into Options, Run loads and checks the scene files, builds a plan and hands
 * it to BalanceRun, then sorts the returned records into one table per seed. Those tables feed
 * everything that follows: the text or CSV output, the side-by-side view, the picture and the
 * target check. Each failing stage prints its own message and returns at once with its exit code,
 * so later stages can rely on complete data.
 */
#include "app/balance/BalanceCommand.hpp"

#include "app/balance/BalancePlot.hpp"
#include "app/balance/BalanceRun.hpp"
#include "app/balance/BalanceTable.hpp"
#include "app/bots/PlayerVocabulary.hpp"
#include "app/session/ExitCodes.hpp"
#include "game/LayoutError.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/core/Printable.hpp"
#include "platform/core/Log.hpp"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace zorbel {
namespace {

// The defaults named in this text are the initial values in Options, so the two have to change
// together.
constexpr std::string_view kUsage =
    "Usage: zorbel balance [--games N] [--model slow|typical|fast] [--levels A-B] [--seed S | --seeds A-B]\n"
    "                      [--jobs N] [--csv] [--check] [--svg FILE] [--scenes-dir DIR]\n"
    "\n"
    "Plays N games of each level headless, as fast as the machine goes, with a model of\n"
    "a player at the keys, and prints a table per level: the median and 90th-percentile\n"
    "length in game seconds and rounds, the player's win rate with its standard error,\n"
    "the player's coins, the longest stretch with two seats left, and who was blown up\n"
    "on which letter. The stored values live in memory and the word files in a scratch\n"
    "folder of the run's own: the player's data folder is not touched. The same seed\n"
    "gives the same table, whatever the number of workers.\n"
    "\n"
    "Options:\n"
    "  --games N          games of each level (default 100)\n"
    "  --model PACE       the player: slow, typical (default) or fast\n"
    "  --levels A-B       the levels to play, numbered as the game numbers them; one\n"
    "                     number for one level (default: every level of the build list)\n"
    "  --seed S           seed of the run (default 1)\n"
    "  --seeds A-B        play every level on each seed from A to B: a table per seed, then\n"
    "                     the win rates side by side; --check then holds every seed\n"
    "  --jobs N           worker processes (default: one per core)\n"
    "  --csv              the table as CSV: a line per level, then a line per seat and\n"
    "                     letter of the blow-ups\n"
    "  --check            also check the targets (for the typical player: length, win\n"
    "                     rates by level, the curve along the levels, duels; for slow and\n"
    "                     fast: that they win somewhere and lose somewhere); exit status 1\n"
    "                     if one is missed on any seed\n"
    "  --svg FILE         also draw the win rates and lengths by level as an SVG picture\n"
    "  --scenes-dir DIR   play the scene files in DIR instead of the built-in ones\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 done, 1 a target missed (--check), 2 bad command line, 3 the games\n"
    "could not be played (a bad scene file, a worker that failed), 4 the table could\n"
    "not be written (a full disk, a closed output).\n";

// What the command line asked for, starting from the defaults. Parse hands it on only when every
// argument was accepted.
struct Options {
    int games = 100;
    PlayerModel::Pace pace = PlayerModel::Pace::Typical;
    std::optional<std::pair<int, int>> levels;
    // Never empty after parsing: --seed stores one value and --seeds at least one. SeedsText and
    // PrintSideBySide call front() and depend on this.
    std::vector<std::uint64_t> seeds{1};
    // Zero means not given; --jobs itself refuses 0, so Run can use it as the sign to count the
    // cores.
    int jobs = 0;
    bool csv = false;
    bool check = false;
    bool help = false;
    std::optional<std::filesystem::path> scenesDir;
    std::optional<std::filesystem::path> svg;
};

// The whole text has to be the number: "12x" fails because parsing stops before the end, and an
// empty, overflowing or space-led text fails too. The value may already have been written when
// this returns false, as 12 is for "12x".
template <class T>
bool Number(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Reads "3" as 3 to 3 and "2-5" as 2 to 5. The first dash splits the text, so "-3" fails on its
// empty left half and "1--3" fails because its end is -3. Both --levels and --seeds use this, so
// both are held to 1 through 1000.
bool LevelRange(std::string_view text, std::pair<int, int>& range) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!Number(text, range.first)) return false;
        range.second = range.first;
    } else if (!Number(text.substr(0, dash), range.first) || !Number(text.substr(dash + 1), range.second)) {
        return false;
    }
    return range.first >= 1 && range.second >= range.first && range.second <= 1000;
}

// Checks one option's value and stores it. A bad value prints its message and falls through to the
// false at the end; by then a number out of range may already sit in the options, which is
// harmless because Parse throws them away.
bool Take(std::string_view option, std::string_view value, Options& o, std::ostream& err) {
    if (option == "--games") {
        if (Number(value, o.games) && o.games >= 1 && o.games <= 100000) return true;
        err << "zorbel balance: --games needs a whole number from 1 to 100000, not '" << Printable(value) << "'\n";
    } else if (option == "--model") {
        // The comma operator stores the value and then returns true; the other options below use
        // the same form.
        if (auto pace = PlayerModel::Parse(value)) return o.pace = *pace, true;
        err << "zorbel balance: --model needs slow, typical or fast, not '" << Printable(value) << "'\n";
    } else if (option == "--levels") {
        std::pair<int, int> range;
        if (LevelRange(value, range)) return o.levels = range, true;
        err << "zorbel balance: --levels needs a level or a range such as 1-7 (from 1), not '" << Printable(value) << "'\n";
    } else if (option == "--seed") {
        std::uint64_t seed = 0;
        if (Number(value, seed)) return o.seeds = {seed}, true;
        err << "zorbel balance: --seed needs a whole number of at least 0, not '" << Printable(value) << "'\n";
    } else if (option == "--seeds") {
        std::pair<int, int> range;
        // The difference is one less than the number of seeds: 1-100 gives 99 and passes, 1-101
        // gives 100 and is refused.
        if (LevelRange(value, range) && range.second - range.first < 100) {
            o.seeds.clear();
            for (int s = range.first; s <= range.second; ++s) o.seeds.push_back(static_cast<std::uint64_t>(s));
            return true;
        }
        err << "zorbel balance: --seeds needs a range such as 1-10 (from 1, at most 100 seeds), not '"
            << Printable(value) << "'\n";
    } else if (option == "--svg") {
        if (!value.empty()) return o.svg = std::filesystem::path(value), true;
        err << "zorbel balance: --svg needs a file\n";
    } else if (option == "--jobs") {
        if (Number(value, o.jobs) && o.jobs >= 1 && o.jobs <= 1024) return true;
        err << "zorbel balance: --jobs needs a whole number from 1 to 1024, not '" << Printable(value) << "'\n";
    } else if (option == "--scenes-dir") {
        if (!value.empty()) return o.scenesDir = std::filesystem::path(value), true;
        err << "zorbel balance: --scenes-dir needs a folder\n";
    }
    return false;
}

// Accepts a value as "--games=5" or as "--games 5". An option given twice keeps its last value,
// and the first error ends parsing with an empty result, its message already printed.
std::optional<Options> Parse(std::span<const std::string_view> args, std::ostream& err) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        std::optional<std::string_view> value;
        // Splits at the first equals sign, so "--svg=a=b.svg" keeps "a=b.svg" as its value. An
        // empty value, as in "--svg=", still counts as given and is left for Take to refuse.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string_view::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
        }
        if (a == "--games" || a == "--model" || a == "--levels" || a == "--seed" || a == "--seeds" ||
            a == "--jobs" || a == "--scenes-dir" || a == "--svg") {
            if (!value) {
                // "--svg --check" means a forgotten file name, not a file called --check.
                if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                    err << "zorbel balance: " << Printable(a) << " needs a value\n";
                    return std::nullopt;
                }
                // Advances the loop's own index, so the value is not read again as an option.
                value = args[++i];
            }
            if (!Take(a, *value, o, err)) return std::nullopt;
            continue;
        }
        // Only flags get this far, so "--csv=1" is refused rather than read as plain --csv.
        if (value) {
            err << "zorbel balance: " << Printable(a) << " takes no value\n";
            return std::nullopt;
        }
        if (a == "--csv") o.csv = true;
        else if (a == "--check") o.check = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else {
            err << "zorbel balance: unknown option '" << Printable(a) << "'. Run 'zorbel balance --help' for the options.\n";
            return std::nullopt;
        }
    }
    return o;
}

// One line redrawn in place on a terminal; nothing anywhere else.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, bool shown) : err_(err), shown_(shown) {}
    void Show(int done, int total) {
        // The total is divided by below, so zero must not get past this line.
        if (!shown_ || total <= 0) return;
        const int width = 40;
        // Integer division rounds down, so the bar is full only when all games are done: 50 of 200
        // gives 10 marks and 30 dots.
        const int filled = done * width / total;
        err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(width - filled), '.') << "] " << done << "/" << total
             << " games" << std::flush;
    }
    void Clear() {
        // Blanks out the line and returns to its start, so that the next message does not begin in
        // the middle of the bar.
        if (shown_) err_ << "\r" << std::string(70, ' ') << "\r" << std::flush;
    }

private:
    std::ostream& err_;
    bool shown_;
};

// Names a range by its two ends, which is exact because --seeds fills in every number between
// them: 1 to 5 reads "seeds 1-5".
std::string SeedsText(const std::vector<std::uint64_t>& seeds) {
    if (seeds.size() == 1) return "seed " + std::to_string(seeds.front());
    return "seeds " + std::to_string(seeds.front()) + "-" + std::to_string(seeds.back());
}

// The win rate of every level on every seed, one row a level, and the spread
// of the lengths over the seeds: how far the curve moves with the draw.
void PrintSideBySide(std::ostream& out, const std::vector<BalanceTable>& tables) {
    out << "Win rate by level and seed (%), and the lengths over the seeds:\n";
    out << "level  scene                    ";
    for (const BalanceTable& t : tables) {
        std::string label = "s";
        label += std::to_string(t.seed());
        out << std::setw(6) << label;
    }
    out << "   mean    min    max   median s: min   max   p90 s: max\n";
    // Rows are matched by index across the tables, so each table must hold the same levels in the
    // same order as the first.
    const std::size_t count = tables.front().levels().size();
    for (std::size_t i = 0; i < count; ++i) {
        const BalanceTable::Level& first = tables.front().levels()[i];
        // Left alignment stays on the stream until changed, so it is switched back for the number
        // columns.
        out << std::setw(5) << first.level << "  " << std::left << std::setw(25) << first.scene << std::right;
        // The rates are fractions from 0 to 1, so the minimum starts at 1 and the maximum at 0,
        // and the first seed replaces or equals both. The median's minimum starts far above any
        // real game length for the same reason.
        double sum = 0, lo = 1, hi = 0, medLo = 1e9, medHi = 0, p90Hi = 0;
        for (const BalanceTable& t : tables) {
            const BalanceTable::Level& l = t.levels()[i];
            out << std::setw(6) << std::fixed << std::setprecision(1) << 100 * l.winRate();
            sum += l.winRate();
            lo = std::min(lo, l.winRate());
            hi = std::max(hi, l.winRate());
            medLo = std::min(medLo, l.medianSeconds);
            medHi = std::max(medHi, l.medianSeconds);
            p90Hi = std::max(p90Hi, l.p90Seconds);
        }
        // The mean weighs every seed equally. It prints with one decimal because the fixed format
        // set in the loop above is still in force.
        out << std::setw(7) << 100 * sum / static_cast<double>(tables.size()) << std::setw(7) << 100 * lo
            << std::setw(7) << 100 * hi << std::setw(16) << medLo << std::setw(6) << medHi << std::setw(13) << p90Hi
            << "\n";
        out.unsetf(std::ios::fixed);
    }
}

// The typical player is held to the table's own targets; slow and fast only have to win somewhere
// and lose somewhere. With win rates of 2% and 8%, the first verdict is missed (8 is below 10) and
// the second is met (2 is below 90).
std::vector<BalanceTable::Verdict> PaceVerdicts(const BalanceTable& table, PlayerModel::Pace pace) {
    if (pace == PlayerModel::Pace::Typical) return table.Check();
    // With no levels both starting values stay, and both verdicts count as missed.
    double best = 0, worst = 1;
    for (const auto& l : table.levels()) {
        best = std::max(best, l.winRate());
        worst = std::min(worst, l.winRate());
    }
    const std::string who = "the " + std::string(PlayerModel::Name(pace)) + " player ";
    // The percentages are cut, not rounded: a best rate of 0.096 is shown as 9%.
    return {{who + "wins at least 10% of some level (best " + std::to_string(static_cast<int>(100 * best)) + "%)",
             best >= 0.10},
            {who + "loses at least 10% of some level (worst " + std::to_string(static_cast<int>(100 * worst)) +
                 "% won)",
             worst <= 0.90}};
}

}  // namespace

std::string_view BalanceCommand::Usage() { return kUsage; }

int BalanceCommand::Run(std::span<const std::string_view> args) {
    std::optional<Options> options = Parse(args, err_);
    if (!options) return kExitUsage;
    if (options->help) {
        out_ << kUsage;
        return kExitOk;
    }
    // Set before the scenes load and the games run, so that lesser log lines do not mix with the
    // progress bar and the table.
    Log::SetMinimumLevel(LogLevel::Error);
    std::optional<GameLayout> layout;
    try {
        layout = GameLayout::Load(options->scenesDir ? SceneFiles::Folder(*options->scenesDir) : SceneFiles::Embedded());
    } catch (const LayoutError& e) {
        err_ << "zorbel balance: the scene files cannot be played:\n  " << e.what() << "\n";
        return kExitFailure;
    }
    std::vector<std::string> scenes = layout->sceneNames();
    // The first scene is not counted as a level: with eight scenes, seven names remain and the
    // default range below becomes 1 to 7. Erasing requires at least one name in the list.
    scenes.erase(scenes.begin());
    BalanceRun::Plan plan;
    const auto [first, last] = options->levels.value_or(std::pair<int, int>{1, static_cast<int>(scenes.size())});
    for (int level = first; level <= last; ++level) plan.levels.push_back(level);
    plan.games = options->games;
    plan.pace = options->pace;
    plan.seeds = options->seeds;
    // hardware_concurrency may return 0 when the count is unknown; at least one worker is asked
    // for even then.
    plan.jobs = options->jobs ? options->jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // When stderr is redirected the bar stays silent, which keeps carriage returns out of log
    // files.
    ProgressBar bar(err_, isatty(STDERR_FILENO));
    std::vector<BalanceGame::Record> records;
    try {
        const PlayerVocabulary words = PlayerVocabulary::Shipped();
        records = BalanceRun::Play(*layout, words, plan, [&bar](int done, int total) { bar.Show(done, total); });
    } catch (const std::exception& e) {
        // The bar has to go first, or the error text would be written over it.
        bar.Clear();
        err_ << "zorbel balance: " << e.what() << "\n";
        return kExitFailure;
    }
    bar.Clear();
    std::vector<BalanceTable> tables;
    // Records are picked out by seed, so the tables follow the order of the plan however the seeds
    // are mixed in the results.
    for (std::uint64_t seed : plan.seeds) {
        std::vector<BalanceGame::Record> ofSeed;
        for (const BalanceGame::Record& r : records)
            if (r.seed == seed) ofSeed.push_back(r);
        tables.emplace_back(ofSeed, scenes);
    }
    const std::string title = "the " + std::string(PlayerModel::Name(plan.pace)) + " player, " +
                              std::to_string(plan.games) + " games a level, " + SeedsText(plan.seeds);
    if (options->csv) {
        BalanceTable::PrintCsv(out_, tables);
    } else {
        for (const BalanceTable& table : tables) {
            out_ << "Balance: " << plan.games << " games a level, the " << PlayerModel::Name(plan.pace)
                 << " player, seed " << table.seed() << "\n\n";
            table.Print(out_);
            if (tables.size() > 1) out_ << "\n";
        }
        if (tables.size() > 1) PrintSideBySide(out_, tables);
    }
    if (options->svg) {
        std::ofstream svg(*options->svg);
        BalancePlot::Write(svg, tables, title);
        // Closing flushes what is still buffered, so a full disk shows in the stream state tested
        // next. A file that could not be opened is caught by the same test.
        svg.close();
        if (!svg) {
            err_ << "zorbel balance: could not write the picture to '" << Printable(options->svg->string()) << "'\n";
            return kExitOutput;
        }
    }
    // Without --check the win rates do not affect the exit status.
    if (!options->check) return kExitOk;
    bool all = true;
    for (const BalanceTable& table : tables) {
        const std::vector<BalanceTable::Verdict> verdicts = PaceVerdicts(table, plan.pace);
        if (tables.size() == 1) {
            out_ << "\nTargets:\n";
            // Plain assignment is enough here, because this branch runs only when there is a
            // single table.
            all = BalanceTable::PrintVerdicts(verdicts, out_);
            continue;
        }
        // On many seeds only what was missed is worth a line each.
        std::vector<BalanceTable::Verdict> missed;
        for (const auto& v : verdicts)
            if (!v.met) missed.push_back(v);
        out_ << "\nTargets on seed " << table.seed() << ": " << verdicts.size() - missed.size() << " of "
             << verdicts.size() << " met\n";
        BalanceTable::PrintVerdicts(missed, out_);
        // One seed with a miss fails the whole run, but the loop goes on so that every seed is
        // still reported.
        all = all && missed.empty();
    }
    // A missed target shares its code with an unknown word: status 1, as the usage text says.
    return all ? kExitOk : kExitNotFound;
}

}  // namespace zorbel
