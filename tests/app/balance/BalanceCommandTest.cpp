// `zorbel balance` run in-process: the table it prints depends only on the
// seed, never on how many workers shared the games, and a bad command line
// or a bad scene folder is refused before any game is played.
#include "app/balance/BalanceCommand.hpp"
#include "app/cli/CommandLine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using ::testing::HasSubstr;

// One run's exit code and its two streams, kept apart so a test can require the message in `err`
// while `out` stays empty.
struct Outcome {
    int code;
    std::string out, err;
};

// Builds a new command and new streams for each call, so no output carries over between runs. The
// arguments are views: the text behind them must live until this returns.
Outcome Balance(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    const int code = BalanceCommand(out, err).Run(args);
    return {code, out.str(), err.str()};
}

TEST(BalanceCommandTest, TwentyGamesGiveTheSameTableForTheSameSeedWithAnyNumberOfWorkers) {
    // Ten games on each of levels 1 and 2 make the twenty. The next run gives the same values in
    // the `--name=value` form with five jobs instead of four, so equal output covers both the
    // spelling and the worker count.
    const Outcome two = Balance({"--games", "10", "--levels", "1-2", "--seed", "7", "--jobs", "4"});
    const Outcome three = Balance({"--games=10", "--levels=1-2", "--seed=7", "--jobs=5"});
    ASSERT_EQ(two.code, kExitOk) << two.err;
    ASSERT_EQ(three.code, kExitOk) << three.err;
    EXPECT_EQ(two.out, three.out);
    EXPECT_THAT(two.out, HasSubstr("10 games a level, the typical player, seed 7"));
    EXPECT_THAT(two.out, HasSubstr("table-3"));
    EXPECT_THAT(two.out, HasSubstr("tournament-4"));
    // The player was blown up or won somewhere in twenty games: the blow-up table has the player's row.
    EXPECT_THAT(two.out, HasSubstr("  you "));

    const Outcome other = Balance({"--games", "2", "--levels", "1", "--seed", "8", "--jobs", "2", "--csv"});
    ASSERT_EQ(other.code, kExitOk) << other.err;
    EXPECT_THAT(other.out, HasSubstr("level,scene,games,unfinished,median_s"));
    // The leading newline ties the match to the start of a row: level 1, scene table-3, 2 games.
    EXPECT_THAT(other.out, HasSubstr("\n1,table-3,2,"));
    EXPECT_THAT(other.out, HasSubstr("\nlevel,scene,seat,letter,blow_ups,seed\n"));
}

TEST(BalanceCommandTest, RefusesABadCommandLine) {
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--games", "0"}, "--games needs a whole number"},
        {{"--games"}, "--games needs a value"},
        {{"--model", "sloth"}, "--model needs slow, typical or fast"},
        {{"--levels", "3-1"}, "--levels needs a level or a range"},
        {{"--levels", "0"}, "--levels needs a level or a range"},
        {{"--seed", "-4"}, "--seed needs a whole number"},
        {{"--csv=yes"}, "--csv takes no value"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        const Outcome o = Balance(c.args);
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch; the streamed
        // message tells which case failed.
        EXPECT_EQ(o.code, kExitUsage) << c.message;
        EXPECT_THAT(o.err, HasSubstr(c.message));
        EXPECT_EQ(o.out, "");
    }
}

TEST(BalanceCommandTest, ABadSceneFolderIsNamedAndNothingIsPlayed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorbel-balance-test-scenes";
    // Clears what an interrupted earlier run may have left under this fixed name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the command reads them. Only main.json is malformed, which is why the error must name it.
    std::ofstream(dir / "build.json") << R"({ "scenes": ["main", "table-3"] })";
    std::ofstream(dir / "main.json") << "{ not json";
    std::ofstream(dir / "table-3.json") << "{}";
    const std::string folder = dir.string();
    const Outcome o = Balance({"--scenes-dir", folder, "--games", "1"});
    // The options themselves are well formed, so the code is kExitFailure, not kExitUsage.
    EXPECT_EQ(o.code, kExitFailure);
    EXPECT_THAT(o.err, HasSubstr("main.json"));
    EXPECT_EQ(o.out, "");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
