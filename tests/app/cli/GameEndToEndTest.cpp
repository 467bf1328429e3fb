// The built zorbel program, run as a player's machine would run it: whole
// headless games with the bot at the keys, a run killed in mid-level, and
// scene files the game must refuse.
#include "ProgramRun.hpp"
#include "VtScreen.hpp"
#include "flow/DailyTable.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::Outcome;
using testing::Program;
using testing::ReadFile;
using testing::ReadUntil;
using testing::RunProgram;
using testing::Spawn;

// The program on a pseudo-terminal of 24 x 80 rows that the test reads back through a VT100
// screen; stderr goes to a file, so the log stays off the screen and keeps every line.
class TerminalRun {
public:
    TerminalRun(const std::vector<std::string>& args, const std::filesystem::path& log, const char* term = "vt100")
        : screen(24, 80) {
        struct winsize size {24, 80, 0, 0};
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            const int e = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(e, STDERR_FILENO);
            setenv("TERM", term, 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            unsetenv("NO_COLOR");
            std::vector<char*> argv;
            const std::string program = Program().string();
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~TerminalRun() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    void Type(std::string_view keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    // Reads what the program draws until `seen` holds for the screen, for at most `seconds` of real time.
    bool WaitFor(const std::function<bool(const std::string&)>& seen, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!seen(screen.Text())) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            struct pollfd fd {master_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return seen(screen.Text());  // the program closed the terminal
            const std::string_view bytes(buffer, static_cast<std::size_t>(n));
            screen.Feed(bytes);
            output.append(bytes);
        }
        return true;
    }
    bool WaitFor(const std::string& text, double seconds) {
        return WaitFor([&](const std::string& shown) { return shown.find(text) != std::string::npos; }, seconds);
    }
    // The exit status, once the program ends within `seconds`; -1 if it does not.
    int Exit(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        WaitFor([](const std::string&) { return false; }, seconds);  // to the end of its output
        int status = 0;
        // The terminal closes a moment before the process is gone.
        while (waitpid(pid_, &status, WNOHANG) != pid_) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            poll(nullptr, 0, 5);
        }
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing::VtScreen screen;
    std::string output;

private:
    pid_t pid_ = -1;
    int master_ = -1;
    bool exited_ = false;
};

// A word of the game's common-word list that starts with `letter` and is unlikely to have been played.
std::string WordFor(char letter) {
    std::ifstream list("resources/dictionary/oxford5000.txt");
    std::vector<std::string> words;
    for (std::string line; std::getline(list, line);)
        if (line.size() >= 7 && line[0] == letter && line.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
            words.push_back(line);
    return words.empty() ? "" : words[words.size() / 2];
}

class GameEndToEndTest : public ::testing::Test {
protected:
    Outcome Play(std::vector<std::string> args, int limit = 600, std::filesystem::path out = {},
                 const std::function<void()>& inChild = nullptr) {
        return RunProgram(args, out.empty() ? folder.path() / "stdout.txt" : out, limit, inChild);
    }
    // The engine's lines on stderr too, as these runs are judged by them.
    std::vector<std::string> Headless(int levels, int seed) {
        return {"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", std::to_string(seed),
                "--data-dir", data().string(), "--verbose"};
    }
    std::filesystem::path data() const { return folder.path() / "data"; }
    int Stored(const char* key) {
        SqliteStore store(data() / "prefs.db");
        return store.GetInt(key, -1);
    }

    testing::TempFolder folder;
};

TEST_F(GameEndToEndTest, HeadlessAutoplayPlaysThreeLevelsAndStoresTheNextOne) {
    const Outcome r = Play(Headless(3, 11));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("StartGame!"));
    EXPECT_THAT(r.err, ::testing::AnyOf(HasSubstr("[info] WIN"), HasSubstr("[info] LOSE")));
    for (int index = 1; index <= 4; ++index) EXPECT_THAT(r.err, HasSubstr("Loading scene at index " + std::to_string(index)));
    EXPECT_THAT(r.out, HasSubstr("Finished 3 level(s), starting at level 1"));
    EXPECT_EQ(Stored("currentLevel"), 4);
    const std::string analytics = ReadFile(data() / "analytics.jsonl");
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), '\n'), 6) << "3 starts and 3 finishes:\n" << analytics;
}

// --words en-GB judges in British English and keeps the choice: the next run, without it, does too.
TEST_F(GameEndToEndTest, TheWordsChoiceIsStoredAndKept) {
    std::vector<std::string> british = Headless(1, 5);
    british.insert(british.end(), {"--words", "en-GB"});
    const Outcome first = Play(british);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_THAT(first.err, HasSubstr("Copy oxford5000-en-GB to "));
    EXPECT_EQ(SqliteStore(data() / "prefs.db").GetString("wordsLanguage"), "en-GB");
    const Outcome second = Play(Headless(1, 5));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_THAT(second.err, ::testing::Not(HasSubstr("Copy oxford5000 to "))) << "no American list needed";
    EXPECT_TRUE(std::filesystem::exists(data() / "Dictionary" / "en-GB.dic"));
    EXPECT_FALSE(std::filesystem::exists(data() / "Dictionary" / "en-US.dic"));
}

// The four switches for everyone are kept as the menu keeps them; =off turns one off again.
TEST_F(GameEndToEndTest, TheSwitchesForEveryoneAreStoredAndKept) {
    std::vector<std::string> on = Headless(1, 5);
    on.insert(on.end(), {"--more-time", "--reduced-motion=on", "--large-text", "--colour-safe"});
    ASSERT_EQ(Play(on).code, 0);
    for (const char* key : {"moreTimeSettings", "reducedMotionSettings", "largeTextSettings", "colourSafeSettings"})
        EXPECT_EQ(Stored(key), 1) << key;
    std::vector<std::string> off = Headless(1, 5);
    off.push_back("--large-text=off");
    ASSERT_EQ(Play(off).code, 0);
    EXPECT_EQ(Stored("largeTextSettings"), 0);
    EXPECT_EQ(Stored("moreTimeSettings"), 1) << "what is not named stays";
}

TEST_F(GameEndToEndTest, SeveralSeedsGiveBothWonAndLostLevels) {
    std::string all;
    // Since every letter has forty words the bot wins the first three levels on seeds 1 to 3;
    // seed 5 loses one.
    for (int seed = 1; seed <= 5; ++seed) {
        std::filesystem::remove_all(data());
        const Outcome r = Play(Headless(3, seed));
        ASSERT_EQ(r.code, 0) << r.err;
        all += r.err;
    }
    EXPECT_THAT(all, HasSubstr("[info] WIN"));
    EXPECT_THAT(all, HasSubstr("[info] LOSE"));
}

TEST_F(GameEndToEndTest, ARunKilledInMidLevelResumesThereWithTheCoinsIntact) {
    {
        SqliteStore store(data() / "prefs.db");
        store.SetInt("inGameCurrency", 40);
        store.Save();
    }
    ASSERT_EQ(Play(Headless(1, 5)).code, 0);
    ASSERT_EQ(Stored("currentLevel"), 2);
    // A won level banks its score; a lost one adds nothing.
    const int banked = Stored("inGameCurrency");
    EXPECT_GE(banked, 40);

    // Slowed down so that the kill lands inside level 2, after its game has started.
    auto args = Headless(5, 6);
    args.insert(args.end(), {"--speed", "20"});
    int err = -1;
    const pid_t pid = Spawn(args, err, folder.path() / "killed.txt");
    const std::string seen = ReadUntil(err, [](const std::string& text) {
        const auto load = text.find("Loading scene at index 2");
        return load != std::string::npos && text.find("StartGame!", load) != std::string::npos;
    });
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(err);
    ASSERT_THAT(seen, HasSubstr("StartGame!"));
    EXPECT_THAT(seen, Not(HasSubstr("unloding scene")));
    EXPECT_EQ(Stored("currentLevel"), 2);
    EXPECT_EQ(Stored("inGameCurrency"), banked);

    const Outcome resumed = Play(Headless(1, 7));
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    EXPECT_THAT(resumed.err, HasSubstr("LoadCurrentLevel 2"));
    EXPECT_THAT(resumed.out, HasSubstr("starting at level 2"));
    EXPECT_EQ(Stored("currentLevel"), 3);
    EXPECT_GE(Stored("inGameCurrency"), banked);
}

// A store whose table refuses some of our writes used to fail every Save while the run
// ended with 0: now it is kept aside with what it held carried over, and a store the run
// can never write ends the run with status 5 and an error line for every failed Save.
TEST_F(GameEndToEndTest, ProgressThatCannotBeStoredIsNeverReportedAsDone) {
    std::filesystem::create_directories(data());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data() / "prefs.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER) STRICT;"
                               "INSERT INTO prefs VALUES ('currentLevel', 8), ('inGameCurrency', 70);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const Outcome strict = Play(Headless(1, 3));
    EXPECT_EQ(strict.code, 0) << strict.err;
    EXPECT_THAT(strict.out, HasSubstr("starting at level 8"));
    EXPECT_THAT(strict.err, HasSubstr("not a store of this game"));
    EXPECT_EQ(Stored("currentLevel"), 9);
    EXPECT_GE(Stored("inGameCurrency"), 70);

    // No write to a file goes through, as on a full disk: a file size limit of 0, with the
    // signal it raises ignored. The word files are in place from the run before.
    const auto noRoom = [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    };
    const Outcome unwritable = Play(Headless(1, 3), 600, "/dev/null", noRoom);
    EXPECT_EQ(unwritable.code, 5) << unwritable.err;
    EXPECT_THAT(unwritable.err, HasSubstr("Cannot save store file " + (data() / "prefs.db").string()));
    EXPECT_THAT(unwritable.err, HasSubstr("zorbel: the progress could not be stored in " + (data() / "prefs.db").string()));
}

// Another program holds prefs.db while the game starts: the run counts its levels from 1 in
// memory, and once the file opens the level stored there must not be written back lower.
TEST_F(GameEndToEndTest, ARunThatFoundTheStoreLockedNeverLowersTheStoredLevel) {
    { SqliteStore(data() / "prefs.db").SetInt("currentLevel", 8); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int err = -1;
    const pid_t pid = Spawn(Headless(2, 3), err, folder.path() / "stdout.txt");
    std::string log = ReadUntil(err, [](const std::string& text) {
        return text.find("Cannot open store file") != std::string::npos;
    });
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    log += ReadUntil(err, [](const std::string&) { return false; });
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_THAT(log, HasSubstr("Cannot open store file " + (data() / "prefs.db").string()));
    // 5 when a Save also fell inside the lock.
    EXPECT_THAT(WIFEXITED(status) ? WEXITSTATUS(status) : -1, ::testing::AnyOf(0, 5)) << log;
    EXPECT_THAT(ReadFile(folder.path() / "stdout.txt"), HasSubstr("Finished 2 level(s), starting at level 1"));
    EXPECT_THAT(log, HasSubstr("Store file " + (data() / "prefs.db").string() + " opened")) << "the run reached the file";
    EXPECT_GE(Stored("currentLevel"), 8);
}

TEST_F(GameEndToEndTest, TheTerminalGameWritesLinesWhereItsOutputIsNoTerminalAndQuitsAtTheEndOfInput) {
    // Standard input is /dev/null and standard output a file: the lines, and at once the end.
    const Outcome r = Play({"--console", "--seed", "1", "--data-dir", data().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Zorbel: type a word that starts with the rule's letter"));
    EXPECT_THAT(r.out, HasSubstr("Bye. You reached level 1."));
    EXPECT_THAT(r.out, Not(HasSubstr("\x1b"))) << "no screen drawing in a file";
    for (const char* other : {"--headless", "--window"}) {
        const Outcome wrong = Play({other, "--plain", "--data-dir", data().string()});
        EXPECT_EQ(wrong.code, 2) << other;
        EXPECT_THAT(wrong.err, HasSubstr("--plain is for the terminal game")) << other;
    }
}

TEST_F(GameEndToEndTest, OnATerminalTheScreenPlaysATurnAndEscThenEnterQuits) {
    TerminalRun run({"--console", "--seed", "1", "--data-dir", data().string()}, folder.path() / "log.txt");
    ASSERT_TRUE(run.WaitFor("Press Enter to start", 20)) << run.screen.Text();
    run.Type("\r");
    // The player's turn: the rule line names the letter and the hint says how to play.
    const std::string rule = "Type a word starting with: ";
    ASSERT_TRUE(run.WaitFor([&](const std::string& shown) {
        return shown.find(rule) != std::string::npos && shown.find("Enter submits") != std::string::npos;
    }, 60)) << run.screen.Text();
    const std::string shown = run.screen.Text();
    const char letter = static_cast<char>(std::tolower(shown[shown.find(rule) + rule.size()]));
    const std::string word = WordFor(letter);
    ASSERT_FALSE(word.empty()) << letter;
    run.Type(word + "\r");
    EXPECT_TRUE(run.WaitFor("YOU played \"" + word + "\"", 20)) << run.screen.Text();
    run.Type("\x1b");
    ASSERT_TRUE(run.WaitFor("Quit? Enter = yes, Esc = no", 10)) << run.screen.Text();
    run.Type("\r");
    EXPECT_EQ(run.Exit(10), 0);
    EXPECT_THAT(run.output, HasSubstr("Bye. You reached level 1."));
}

// --level used to open the lines with the stored level's scene ("Level 3: a table game of 3")
// before the one played, and then to call level 2 "Level 3".
TEST_F(GameEndToEndTest, WithLevelTheLinesAnnounceOnlyTheLevelPlayed) {
    { SqliteStore(data() / "prefs.db").SetInt("currentLevel", 4); }
    TerminalRun run({"--console", "--plain", "--level", "2", "--speed", "10", "--seed", "1", "--data-dir",
                     data().string()},
                    folder.path() / "log.txt");
    ASSERT_TRUE(run.WaitFor("Press Enter to start.", 30)) << run.output;
    run.Type("\r");
    ASSERT_TRUE(run.WaitFor("Round 1: ", 30)) << run.output;
    run.Type("\x1b");
    EXPECT_EQ(run.Exit(10), 0);
    std::vector<std::string> levels;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Level ")) levels.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    EXPECT_THAT(levels, ::testing::ElementsAre("Level 2: a tournament of 4")) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Bye. You reached level 2; your stored level is still 4."));
    EXPECT_EQ(Stored("currentLevel"), 4);
}

// --level N plays the level the player knows as N and goes on from it (N+1, ...), and the
// stored level stays as it was: it used to be raised or lowered to the level after the one
// the development menu's numbering gave.
TEST_F(GameEndToEndTest, TheLevelOptionPlaysOnFromThatLevelAndNeverWritesTheStoredOne) {
    struct Case {
        int stored, level, levels;
        std::vector<int> indices;
    };
    // Past the last of the 30 levels the last ten come round: level 31 plays the 21st scene.
    const Case cases[] = {{20, 5, 2, {5, 6, 7}}, {4, 1, 1, {1, 2}}, {3, 31, 1, {21, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", --level " + std::to_string(c.level));
        std::filesystem::remove_all(data());
        { SqliteStore(data() / "prefs.db").SetInt("currentLevel", c.stored); }
        auto args = Headless(c.levels, 3);
        args.insert(args.end(), {"--level", std::to_string(c.level)});
        const Outcome r = Play(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("starting at level " + std::to_string(c.level)));
        std::vector<int> loaded;
        for (std::size_t at = r.err.find("Loading scene at index "); at != std::string::npos;
             at = r.err.find("Loading scene at index ", at + 1))
            loaded.push_back(std::atoi(r.err.c_str() + at + std::strlen("Loading scene at index ")));
        EXPECT_EQ(loaded, c.indices) << r.err;
        EXPECT_EQ(Stored("currentLevel"), c.stored);
    }
}

// Once the finish panel shows, the level is done: the next one is stored then, so a player who
// quits on the panel starts at the next level. It used to be stored only on NEXT LEVEL.
TEST_F(GameEndToEndTest, QuittingOnTheFinishPanelKeepsTheFinishedLevel) {
    {
        TerminalRun run({"--console", "--plain", "--speed", "20", "--seed", "1", "--data-dir", data().string()},
                        folder.path() / "log.txt");
        ASSERT_TRUE(run.WaitFor("Press Enter to start.", 30)) << run.output;
        run.Type("\r");
        ASSERT_TRUE(run.WaitFor("Press Enter for the next level", 60)) << run.output;
        EXPECT_EQ(Stored("currentLevel"), 2);
        run.Type("\x1b");
        EXPECT_EQ(run.Exit(10), 0);
        EXPECT_THAT(run.output, HasSubstr("Bye. You reached level 2."));
    }
    TerminalRun again({"--console", "--plain", "--speed", "20", "--seed", "1", "--data-dir", data().string()},
                      folder.path() / "log.txt");
    ASSERT_TRUE(again.WaitFor("Press Enter to start.", 30)) << again.output;
    again.Type("\r");
    ASSERT_TRUE(again.WaitFor("Round 1: ", 30)) << again.output;
    EXPECT_THAT(again.output, HasSubstr("Level 2: a tournament of 4"));
    again.Type("\x1b");
    EXPECT_EQ(again.Exit(10), 0);
}

// PLAY AGAIN takes back the next level the finish panel stored: quitting in the replay resumes there.
TEST_F(GameEndToEndTest, PlayingATournamentAgainStoresItsLevelAgain) {
    { SqliteStore(data() / "prefs.db").SetInt("currentLevel", 2); }
    TerminalRun run({"--console", "--plain", "--speed", "20", "--seed", "1", "--data-dir", data().string()},
                    folder.path() / "log.txt");
    ASSERT_TRUE(run.WaitFor("Press Enter to start.", 30)) << run.output;
    run.Type("\r");
    ASSERT_TRUE(run.WaitFor("R to play the tournament again", 120)) << run.output;
    EXPECT_EQ(Stored("currentLevel"), 3);
    // The panel's buttons take a tap only once they have popped in: R again until the replay starts.
    const auto replayed = [](const std::string& shown) {
        const auto first = shown.find("Level 2: a tournament of 4");
        return first != std::string::npos && shown.find("Level 2: a tournament of 4", first + 1) != std::string::npos;
    };
    for (int tries = 0; tries < 30 && !replayed(run.output); ++tries) {
        run.Type("r");
        run.WaitFor(replayed, 1);
    }
    ASSERT_TRUE(replayed(run.output)) << run.output;
    EXPECT_EQ(Stored("currentLevel"), 2);
    run.Type("\x1b");
    EXPECT_EQ(run.Exit(10), 0);
    EXPECT_THAT(run.output, HasSubstr("Bye. You reached level 2."));
}

// A lost table game offers TRY AGAIN: R replays level 1, which the finish panel had left for level 2,
// storing level 1 again before the replay loads, with opponents the first game did not have.
TEST_F(GameEndToEndTest, TryingALostTableAgainStoresItsLevelAgainAndDealsNewOpponents) {
    TerminalRun run({"--console", "--plain", "--speed", "20", "--seed", "1", "--data-dir", data().string()},
                    folder.path() / "log.txt");
    ASSERT_TRUE(run.WaitFor("Press Enter to start.", 30)) << run.output;
    run.Type("\r");
    ASSERT_TRUE(run.WaitFor("R to try again", 120)) << run.output;
    EXPECT_THAT(run.output, HasSubstr("You lost the level."));
    EXPECT_EQ(Stored("currentLevel"), 2);
    const std::string first = run.output;
    const auto replayed = [](const std::string& shown) {
        const auto at = shown.find("Level 1: a table game of 3");
        return at != std::string::npos && shown.find("Level 1: a table game of 3", at + 1) != std::string::npos;
    };
    for (int tries = 0; tries < 30 && !replayed(run.output); ++tries) {
        run.Type("r");
        run.WaitFor(replayed, 1);
    }
    ASSERT_TRUE(replayed(run.output)) << run.output;
    EXPECT_EQ(Stored("currentLevel"), 1);
    ASSERT_TRUE(run.WaitFor([&](const std::string&) { return run.output.find("has the bomb", first.size()) != std::string::npos; }, 30))
        << run.output;
    // The names of the seats that held the bomb in each game: the retry's are not the first game's.
    const auto holders = [](const std::string& text) {
        std::set<std::string> names;
        for (std::size_t at = text.find(" has the bomb"); at != std::string::npos; at = text.find(" has the bomb", at + 1))
            names.insert(text.substr(text.rfind('\n', at) + 1, at - text.rfind('\n', at) - 1));
        return names;
    };
    const std::set<std::string> before = holders(first);
    const std::set<std::string> after = holders(run.output.substr(first.size()));
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    for (const std::string& name : after) EXPECT_EQ(before.count(name), 0u) << name << " sat at both tables";
    run.Type("\x1b");
    EXPECT_EQ(run.Exit(10), 0);
    EXPECT_THAT(run.output, HasSubstr("Bye. You reached level 1."));
}

// The bot used to play on the player's own data folder and move the stored level on each run.
TEST_F(GameEndToEndTest, TheBotPlaysOnAFolderOfItsOwnUnlessOneIsGiven) {
    const std::filesystem::path home = folder.path() / "home";
    { SqliteStore(home / "zorbel" / "prefs.db").SetInt("currentLevel", 6); }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved = xdg ? xdg : "";
    const char* zdd = std::getenv("ZORBEL_DATA_DIR");
    const std::string savedDir = zdd ? zdd : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    unsetenv("ZORBEL_DATA_DIR");
    const Outcome r = Play({"--headless", "--autoplay", "--levels", "1", "--seed", "2"});
    if (xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (zdd) setenv("ZORBEL_DATA_DIR", savedDir.c_str(), 1);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("A bot plays your seat"));
    EXPECT_THAT(r.out, HasSubstr("starting at level 1"));
    SqliteStore player(home / "zorbel" / "prefs.db");
    EXPECT_EQ(player.GetInt("currentLevel", -1), 6);
    EXPECT_FALSE(std::filesystem::exists(home / "zorbel" / "Dictionary"));
}

// "--screenshot --autoplay" wrote a file named --autoplay; "--screenshot --data-dir X" failed on X.
TEST_F(GameEndToEndTest, AnOptionIsNeverTakenForTheValueOfTheOneBefore) {
    const std::vector<std::vector<std::string>> cases = {
        {"--screenshot", "--autoplay"}, {"--screenshot", "--data-dir", data().string()}, {"--data-dir", "--headless"},
        {"--level", "--autoplay"}};
    for (const auto& args : cases) {
        const Outcome r = Play(args, 20);
        EXPECT_EQ(r.code, 2) << args[0] << " " << args[1];
        EXPECT_THAT(r.err, HasSubstr("zorbel: " + args[0] + " needs a value")) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists("--autoplay"));
    EXPECT_FALSE(std::filesystem::exists(data()));
    // A negative number is still a value, refused as one.
    EXPECT_THAT(Play({"--headless", "--seed", "-4"}, 20).err, Not(HasSubstr("needs a value")));
}

// Without a display the window used to print four log lines and an SDL error before its own line.
TEST_F(GameEndToEndTest, AWindowWithNoDisplaySaysOneLine) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        unsetenv(name);
    }
    const Outcome r = Play({"--window", "--data-dir", data().string()}, 60);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("zorbel: cannot open a window here"));
    EXPECT_FALSE(std::filesystem::exists(data()));
}

// The engine's lines ("Current player = Actual player", "unloding scene") go to the data
// folder's log file; the player's stderr gets them only with --verbose.
TEST_F(GameEndToEndTest, TheEnginesLinesGoToTheLogFileAndOnlyWithVerboseToStderr) {
    auto quiet = Headless(1, 3);
    quiet.pop_back();
    const Outcome r = Play(quiet);
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* line : {"StartGame!", "unloding scene", "Loading scene at index", "[info]"})
        EXPECT_THAT(r.err, Not(HasSubstr(line))) << line;
    const std::string file = ReadFile(data() / "zorbel.log");
    for (const char* line : {"StartGame!", "unloding scene", "Loading scene at index 1"})
        EXPECT_THAT(file, HasSubstr(line)) << line;
    const Outcome verbose = Play(Headless(1, 3));
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_THAT(verbose.err, HasSubstr("[info] StartGame!"));
    EXPECT_THAT(ReadFile(data() / "zorbel.log.old"), HasSubstr("unloding scene")) << "the last run's file is kept";
}

TEST_F(GameEndToEndTest, ADumbTerminalGetsTheLines) {
    TerminalRun run({"--console", "--seed", "1", "--data-dir", data().string()}, folder.path() / "log.txt", "dumb");
    // The lines wait for Enter too, so that whoever listens is ready for the first turn.
    ASSERT_TRUE(run.WaitFor("Press Enter to start.", 30)) << run.output;
    run.Type("\r");
    ASSERT_TRUE(run.WaitFor("has the bomb", 30)) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Zorbel: type a word that starts with the rule's letter"));
    EXPECT_THAT(run.output, Not(HasSubstr("\x1b["))) << "no screen drawing";
    run.Type("\x1b");
    EXPECT_EQ(run.Exit(10), 0) << "Esc quits the lines at once";
}

TEST_F(GameEndToEndTest, ABadLevelFileStopsTheGameBeforeItStarts) {
    const std::filesystem::path scenes = folder.path() / "scenes";
    std::filesystem::copy("resources/scenes", scenes);
    std::ofstream(scenes / "table-4.json") << R"({"isTournament": false, "playerCount": 4,
        "tournamentPlayerCount": 4, "circle": {"circleArc": "wide"}})";
    auto args = Headless(1, 1);
    args.insert(args.end(), {"--scenes-dir", scenes.string()});
    const Outcome r = Play(args);
    EXPECT_EQ(r.code, 3);
    EXPECT_THAT(r.err, HasSubstr((scenes / "table-4.json").string() + ": circle.circleArc: expected a number"));
    EXPECT_THAT(r.err, Not(HasSubstr("StartGame!")));
    EXPECT_FALSE(std::filesystem::exists(data() / "prefs.db"));
}

// Whatever sits in a scenes folder, the game reads only regular files of a sane size
// and refuses anything else by name, quickly, with the could-not-start status.
TEST_F(GameEndToEndTest, SceneFilesThatAreNoFilesAreRefusedByName) {
    const std::filesystem::path scenes = folder.path() / "scenes";
    const std::filesystem::path level = scenes / "table-4.json";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(level); }, level.string() + ": is a folder"},
        {"a link to a folder",
         [&] { std::filesystem::create_directory_symlink(folder.path(), level); },
         level.string() + ": is a symbolic link, not a file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(level.c_str(), 0600), 0); },
         level.string() + ": is not a regular file"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/urandom", level); },
         level.string() + ": is a symbolic link, not a file"},
        // A link is not followed even to a sound file: it could as well lead to another user's.
        {"a link to a sound level", [&] { std::filesystem::create_symlink(scenes / "table-3.json", level); },
         level.string() + ": is a symbolic link, not a file"},
        // It overflowed the stack (SIGSEGV) when the level's values were copied.
        {"nested 150,000 deep",
         [&] {
             std::ofstream(level) << R"({"isTournament": false, "playerCount": 4, "tournamentPlayerCount": 4,
                 "circle": {}, "line": )" << std::string(150000, '[') << std::string(150000, ']') << "}";
         },
         level.string() + ": nests objects and arrays more than 32 deep"},
        {"too large", [&] { std::ofstream(level) << std::string(5 << 20, ' ') << "{}"; },
         level.string() + ": is larger than"},
        {"a number no double holds",
         [&] { std::ofstream(level) << R"({"isTournament": false, "playerCount": 1e400, "tournamentPlayerCount": 4})"; },
         level.string() + ": playerCount: expected a number within the range of a double"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(scenes);
        std::filesystem::copy("resources/scenes", scenes);
        std::filesystem::remove(level);
        c.make();
        auto args = Headless(1, 1);
        args.insert(args.end(), {"--scenes-dir", scenes.string()});
        const Outcome r = Play(args);
        EXPECT_EQ(r.code, 3) << c.what << "\n" << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.what;
    }
    auto args = Headless(1, 1);
    args.insert(args.end(), {"--scenes-dir", (folder.path() / "nowhere").string()});
    const Outcome missing = Play(args);
    EXPECT_EQ(missing.code, 3);
    EXPECT_THAT(missing.err, HasSubstr((folder.path() / "nowhere").string() + ": no such folder"));
    EXPECT_FALSE(std::filesystem::exists(data() / "prefs.db"));

    // The folder itself may be a link: a designer may keep the files anywhere.
    std::filesystem::remove_all(scenes);
    std::filesystem::copy("resources/scenes", folder.path() / "elsewhere");
    std::filesystem::create_directory_symlink(folder.path() / "elsewhere", scenes);
    auto linked = Headless(1, 1);
    linked.insert(linked.end(), {"--scenes-dir", scenes.string()});
    const Outcome played = Play(linked);
    EXPECT_EQ(played.code, 0) << played.err;
}

TEST_F(GameEndToEndTest, TheHeadlessDemoPlaysTheRecordingAndLeavesThePlayersLevel) {
    {
        std::filesystem::create_directories(data());
        SqliteStore store(data() / "prefs.db");
        store.SetInt("currentLevel", 3);
        store.Save();
    }
    const Outcome r = Play({"--headless", "--demo", "--levels", "1", "--data-dir", data().string(), "--verbose"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("[info] WIN"));
    EXPECT_THAT(r.err, Not(HasSubstr("Loading scene at index 2")));
    EXPECT_EQ(Stored("currentLevel"), 3);
    EXPECT_EQ(Play({"--headless", "--demo", "--autoplay"}).code, 2);
    // Without --levels it used to loop for ever, repeating its two warnings on every loop.
    const Outcome once = Play({"--headless", "--demo", "--data-dir", data().string()}, 120);
    ASSERT_EQ(once.code, 0) << once.err;
    for (const char* warning : {"Demo script has no word after", "Demo script has no thinking time after"}) {
        std::size_t count = 0;
        for (auto at = once.err.find(warning); at != std::string::npos; at = once.err.find(warning, at + 1)) ++count;
        EXPECT_LE(count, 1u) << warning;
    }
    EXPECT_THAT(once.out, HasSubstr("Played the demo recording"));
    EXPECT_THAT(once.out, Not(HasSubstr("level")));
}

TEST_F(GameEndToEndTest, RefusesBadOptionsWithUsageStatus) {
    // 1e-3 made a frame sleep 16.7 s, deaf to SIGTERM; 1e-300 overflowed the deadline.
    const char* cases[][2] = {{"--speed", "0"},      {"--speed", "1e-3"}, {"--speed", "1e-300"},
                              {"--speed", "10001"},  {"--speed", "inf"},  {"--speed", "nan"},
                              {"--levels", "-1"},    {"--seed", "x"},     {"--frobnicate", ""},
                              {"--words", "fr"},     {"--more-time=maybe", ""}};
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "--levels", "1", "--data-dir", data().string(), c[0]};
        if (*c[1]) args.push_back(c[1]);
        const Outcome r = Play(args, 20);
        EXPECT_EQ(r.code, 2) << c[0] << " " << c[1];
        EXPECT_THAT(r.err, HasSubstr(std::string(c[0]).substr(0, std::string(c[0]).find('='))));
    }
    EXPECT_THAT(Play({"--headless", "--speed", "1e-3"}, 20).err, HasSubstr("a number from 0.01 to 10000"));
}

TEST_F(GameEndToEndTest, TheDailyTablePlaysInEveryFrontEndAndRefusesABadDate) {
    const Outcome bad = Play({"--daily", "--date", "2026-02-30", "--headless", "--data-dir", data().string()}, 20);
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, HasSubstr("--date needs a day as YYYY-MM-DD"));
    const Outcome alone = Play({"--date", "2026-12-30", "--headless", "--data-dir", data().string()}, 20);
    EXPECT_EQ(alone.code, 2);
    EXPECT_THAT(alone.err, HasSubstr("add --daily"));
    EXPECT_EQ(Play({"--daily", "--level", "3", "--headless", "--data-dir", data().string()}, 20).code, 2);
    EXPECT_THAT(Play({"--help"}, 20).out, HasSubstr("--daily"));
    // Scene files of their own that name no day's table stop the run before it starts.
    const std::filesystem::path scenes = folder.path() / "scenes";
    std::filesystem::copy("resources/scenes", scenes);
    std::ofstream(scenes / "build.json") << R"({"scenes": ["main", "table-3"]})";
    const Outcome noTable = Play({"--daily", "--headless", "--scenes-dir", scenes.string(), "--data-dir", data().string()}, 20);
    EXPECT_EQ(noTable.code, 3);
    EXPECT_THAT(noTable.err, HasSubstr("daily"));

    const Outcome headless = Play({"--daily", "--date", "2026-12-30", "--headless", "--autoplay", "--levels", "1",
                                   "--data-dir", data().string()});
    ASSERT_EQ(headless.code, 0) << headless.err;
    EXPECT_THAT(headless.out, HasSubstr("Finished 1 game(s) of 2026-12-30's table"));
    EXPECT_EQ(Stored("currentLevel"), -1) << "the day's table never writes the player's level";

    // A script of nothing keeps the lines going once standard input has ended; the bot plays.
    // Seeded: the bot misses now and then, and unseeded it once blew up on its first turn,
    // leaving two letters to compare.
    const std::filesystem::path script = folder.path() / "none.input";
    std::ofstream(script) << "# the bot plays\n";
    const Outcome lines = Play({"--daily", "--date", "2026-12-30", "--console", "--plain", "--autoplay", "--speed",
                                "10000", "--levels", "1", "--seed", "1", "--input", script.string(), "--data-dir",
                                data().string()});
    ASSERT_EQ(lines.code, 0) << lines.err;
    EXPECT_THAT(lines.out, HasSubstr("The table of 2026-12-30: a table game of 4, a new letter every turn"));
    // Another seed plays another game at the same table: the letters come in the same order.
    const Outcome reseeded = Play({"--daily", "--date", "2026-12-30", "--console", "--plain", "--autoplay", "--speed",
                                   "10000", "--levels", "1", "--seed", "77", "--input", script.string(), "--data-dir",
                                   data().string()});
    ASSERT_EQ(reseeded.code, 0) << reseeded.err;
    const auto rules = [](const std::string& text) {
        std::vector<std::string> letters;
        for (std::size_t at = text.find("\nRule: "); at != std::string::npos; at = text.find("\nRule: ", at + 1))
            letters.push_back(text.substr(at + 1, text.find('\n', at + 1) - at - 1));
        return letters;
    };
    std::vector<std::string> a = rules(lines.out), b = rules(reseeded.out);
    ASSERT_GE(std::min(a.size(), b.size()), 3u) << lines.out;
    a.resize(std::min(a.size(), b.size()));
    b.resize(a.size());
    EXPECT_EQ(a, b);
    EXPECT_THAT(lines.out, HasSubstr("That was practice; the record stands."));
    EXPECT_THAT(lines.out, HasSubstr("Bye. Today's"));

    // TODAY'S TABLE on the window's start screen: the day's table replaces the levels in the same
    // window, and its game, once tapped into, is today's record.
    {
        const std::filesystem::path taps = folder.path() / "taps.input";
        std::ofstream(taps) << "0.05 tap DailyButton\n0.5 tap TapToStart\n";
        const std::filesystem::path own = folder.path() / "own";
        const Outcome switched = Play({"--screenshot", (folder.path() / "switched.png").string(), "--input",
                                       taps.string(), "--at", "3", "--data-dir", own.string()}, 120);
        ASSERT_EQ(switched.code, 0) << switched.err;
        SqliteStore store(own / "prefs.db");
        EXPECT_TRUE(CalendarDay::Parse(store.GetString("dailyDay", ""))) << "the day's game began and counts";
        EXPECT_EQ(store.GetInt("currentLevel", -1), -1);
    }
    const std::filesystem::path shot = folder.path() / "daily.png";
    const Outcome window = Play({"--daily", "--date", "2026-12-30", "--screenshot", shot.string(), "--at", "3"}, 120);
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// At the top of the int range the level number stops growing, so counting levels as the
// difference of two numbers never reached --levels and the run went on for ever.
TEST_F(GameEndToEndTest, LevelsAreCountedAtTheTopOfTheLevelRangeToo) {
    {
        SqliteStore store(data() / "prefs.db");
        store.SetInt("currentLevel", std::numeric_limits<int>::max());
    }
    const Outcome r = Play(Headless(2, 4), 300);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Finished 2 level(s), starting at level " +
                                 std::to_string(std::numeric_limits<int>::max())));
    EXPECT_EQ(Stored("currentLevel"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace zorbel
