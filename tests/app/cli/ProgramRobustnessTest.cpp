// The built zorbel program facing a data folder, a scenes folder and outputs that
// are not what they claim: a lock that must hold, names planted in the data folder,
// word files that are no files, outputs that take nothing, a path SQLite cannot
// open, text with control characters, and a terminal that closes.
#include "ProgramRun.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/SqliteStoreFile.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::Outcome;

class ProgramRobustnessTest : public ::testing::Test {
protected:
    Outcome Play(const std::vector<std::string>& args, std::filesystem::path out = {}, int limit = 300,
                 const std::function<void()>& inChild = nullptr) {
        return testing::RunProgram(args, out.empty() ? folder.path() / "stdout.txt" : out, limit, inChild);
    }
    std::vector<std::string> Headless(int levels, int seed) const {
        return {"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", std::to_string(seed),
                "--data-dir", data().string()};
    }
    std::filesystem::path data() const { return folder.path() / "data"; }
    int Stored(const char* key) const { return SqliteStore(data() / "prefs.db").GetInt(key, -1); }
    std::vector<std::string> AsideOf(const std::filesystem::path& file) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-"))
                names.push_back(entry.path().string());
        return names;
    }

    testing::TempFolder folder;
};

// With zorbel.lock made a folder, a link or a pipe, a second game started and both played
// (the stored level went from 6 to 2); so it did once the lock file was deleted under a
// running game. The second game now stops before it reads or writes anything there.
TEST_F(ProgramRobustnessTest, ALockThatCannotBeHeldKeepsASecondGameOut) {
    const std::filesystem::path lockFile = data() / FolderLock::kFileName;
    FolderLock first;
    const auto holdIt = [&] {
        std::string problem;
        ASSERT_EQ(first.Acquire(data(), FolderLock::Mode::Exclusive, problem), FolderLock::Result::Locked);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {"a game holds the folder", holdIt, "zorbel: another Zorbel is using " + data().string()},
        {"a game holds the folder and its lock file was deleted",
         [&] {
             holdIt();
             std::filesystem::remove(lockFile);
         },
         "zorbel: another Zorbel is using " + data().string()},
        {"the lock file is a folder", [&] { std::filesystem::create_directories(lockFile); },
         "zorbel: the data folder cannot be locked: " + lockFile.string() + ": is a folder, not a file"},
        {"the lock file is a link", [&] { std::filesystem::create_symlink(folder.path() / "elsewhere", lockFile); },
         "zorbel: the data folder cannot be locked: " + lockFile.string() + ": is a symbolic link, not a file"},
        {"the lock file is a pipe", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); },
         "zorbel: the data folder cannot be locked: " + lockFile.string() + ": is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first = FolderLock();
        std::filesystem::remove_all(data());
        std::filesystem::create_directories(data());
        c.make();
        const Outcome second = Play(Headless(1, 1));
        EXPECT_EQ(second.code, 3) << second.err;
        EXPECT_THAT(second.err, HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(data() / "prefs.db"));
        EXPECT_FALSE(std::filesystem::exists(data() / "Dictionary"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
    }
}

// A link planted at a copy's temporary name made the game write the dictionary over what
// it led to; a pipe at analytics.jsonl held the game until a signal; a folder at
// prefs.db-journal stopped the store opening on every run. The game plays, keeps each
// aside, and writes its own files.
TEST_F(ProgramRobustnessTest, NothingIsWrittenThroughANamePlantedInTheDataFolder) {
    const std::filesystem::path victim = folder.path() / "someone-elses.txt";
    std::ofstream(victim) << "not the game's";
    std::filesystem::create_directories(data() / "Dictionary");
    std::filesystem::create_symlink(victim, data() / "Dictionary" / "en-US.dic.tmp");
    std::filesystem::create_symlink(victim, data() / "Dictionary" / "oxford5000.txt.tmp");
    ASSERT_EQ(::mkfifo((data() / "analytics.jsonl").c_str(), 0600), 0);
    std::filesystem::create_directory(data() / "prefs.db-journal");

    const Outcome r = Play(Headless(1, 1), {}, 120);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(testing::ReadFile(victim), "not the game's");
    EXPECT_EQ(Stored("currentLevel"), 2);
    const std::string analytics = testing::ReadFile(data() / "analytics.jsonl");
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), '\n'), 2) << analytics;
    for (const char* name :
         {"Dictionary/en-US.dic.tmp", "Dictionary/oxford5000.txt.tmp", "analytics.jsonl", "prefs.db-journal"})
        EXPECT_EQ(AsideOf(data() / name).size(), 1u) << name;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data() / "Dictionary" / "en-US.dic.tmp")));
}

// The word-list copy as a link to /dev/zero or as a pipe hung the start with no message; as
// a link to /dev/urandom it wrote a gigabyte of warnings in 30 s. Each is kept aside by name
// and copied again, and the level is played.
TEST_F(ProgramRobustnessTest, WordFilesThatAreNoFilesNeitherHangNorFloodTheLog) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"the word list a link to /dev/zero", "oxford5000.txt",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"the word list a link to /dev/urandom", "oxford5000.txt",
         [](const auto& at) { std::filesystem::create_symlink("/dev/urandom", at); }},
        {"the word list a pipe", "oxford5000.txt", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"the dictionary a pipe", "en-US.dic", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    ASSERT_EQ(Play(Headless(1, 1)).code, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path copy = data() / "Dictionary" / c.file;
        std::filesystem::remove(copy);
        c.make(copy);
        const Outcome r = Play(Headless(1, 2));
        EXPECT_EQ(r.code, 0) << r.err.substr(0, 2000);
        EXPECT_THAT(r.err, HasSubstr("The word file " + copy.string() + " is damaged ("));
        EXPECT_LT(r.err.size(), 200000u);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(copy)));
    }
}

// A screenshot onto /dev/full was a cut-short PNG, and headless, plain and balance output
// to it exited 0: every output is checked now, with one line saying what was lost.
TEST_F(ProgramRobustnessTest, AnOutputThatTakesNothingEndsWithStatus4) {
    // The plain lines fail before the end, and the reason is gone by then.
    const std::string line = "zorbel: the output could not be written";
    const std::vector<std::string> cases[] = {
        Headless(1, 1),
        {"--console", "--plain", "--seed", "1", "--data-dir", data().string()},
        {"balance", "--games", "1", "--levels", "1", "--csv"},
        {"--help"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const Outcome r = Play(args, "/dev/full");
        EXPECT_EQ(r.code, 4) << r.err;
        EXPECT_THAT(r.err, HasSubstr(line));
    }
    EXPECT_EQ(Stored("currentLevel"), 2) << "the progress is stored all the same";
}

// SQLite opens no path past its limit, so with a data folder that deep every run exited 5
// and the level was never kept; it is refused at the start now, in one line.
TEST_F(ProgramRobustnessTest, ADataFolderTooDeepForTheStoreIsRefusedAtTheStart) {
    std::filesystem::path deep = std::filesystem::weakly_canonical(folder.path());
    while (deep.string().size() < SqliteStoreFile::LongestPath()) deep /= std::string(100, 'd');
    const Outcome r = Play({"--headless", "--autoplay", "--levels", "1", "--data-dir", deep.string()});
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_THAT(r.err, HasSubstr("zorbel: the data folder's path is too long for the stored values (" +
                                 (deep / "prefs.db").string() + ": its path is "));
    EXPECT_THAT(r.err, Not(HasSubstr("StartGame!")));
    EXPECT_FALSE(std::filesystem::exists(deep / "Dictionary"));
}

// Names from a scene file reached the terminal raw in the plain lines (an ESC and a BEL
// retitled and cleared it), and so did a scenes folder's name in an error. They are
// spelled out now.
TEST_F(ProgramRobustnessTest, ControlCharactersFromTheScenesNeverReachTheTerminal) {
    const std::filesystem::path scenes = folder.path() / "scenes";
    std::filesystem::copy("resources/scenes", scenes);
    nlohmann::json main = nlohmann::json::parse(testing::ReadFile(scenes / "main.json"));
    const std::string sneaky = "\x1b]0;owned\x07\x1b[2J";
    std::vector<std::string> female, full;
    for (int i = 0; i < 41; ++i) female.push_back(sneaky + "Zora" + std::to_string(i));
    for (int i = 0; i < 30; ++i) full.push_back(sneaky + "Kim" + std::to_string(i));
    main["fakeNames"] = {{"femaleNames", female}, {"fakeNames", full}};
    std::ofstream(scenes / "main.json") << main.dump();

    // Input that never ends, so that the lines go on to the level's end.
    const auto openInput = [] {
        int fds[2];
        if (::pipe(fds) == 0) ::dup2(fds[0], STDIN_FILENO);
    };
    const Outcome lines = Play({"--console", "--plain", "--autoplay", "--levels", "1", "--speed", "10000", "--seed",
                                "1", "--data-dir", data().string(), "--scenes-dir", scenes.string()},
                               {}, 120, openInput);
    EXPECT_EQ(lines.code, 0) << lines.err;
    EXPECT_THAT(lines.out, HasSubstr("\\x1b]0;owned\\x07\\x1b[2J"));
    EXPECT_THAT(lines.out, Not(HasSubstr("\x1b")));
    EXPECT_THAT(lines.out, Not(HasSubstr("\x07")));

    const std::string nowhere = (folder.path() / ("scenes" + sneaky)).string();
    const Outcome refused = Play({"--headless", "--data-dir", data().string(), "--scenes-dir", nowhere});
    EXPECT_EQ(refused.code, 3);
    EXPECT_THAT(refused.err, HasSubstr("scenes\\x1b]0;owned\\x07\\x1b[2J: no such folder"));
    EXPECT_THAT(refused.err, Not(HasSubstr("\x1b")));
}

// A closed terminal (SIGHUP) ended the game with 129 before it saved, once leaving a
// journal beside the store: it ends the run as a kill does, saved and closed.
TEST_F(ProgramRobustnessTest, AClosedTerminalEndsTheRunAsAKillDoes) {
    ASSERT_EQ(Play(Headless(1, 5)).code, 0);
    auto args = Headless(5, 6);
    // The engine's lines reach stderr only when asked for: the start of the game is one of them.
    args.insert(args.end(), {"--speed", "20", "--verbose"});
    int err = -1;
    const std::filesystem::path out = folder.path() / "stdout.txt";
    const pid_t pid = testing::Spawn(args, err, out);
    const std::string seen = testing::ReadUntil(
        err, [](const std::string& text) { return text.find("StartGame!") != std::string::npos; });
    ::kill(pid, SIGHUP);
    testing::ReadUntil(err, [](const std::string&) { return false; });
    ::close(err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_THAT(seen, HasSubstr("StartGame!"));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(testing::ReadFile(out), HasSubstr("Finished 0 level(s), starting at level 2"));
    EXPECT_FALSE(std::filesystem::exists(data() / "prefs.db-journal"));
    EXPECT_EQ(Stored("currentLevel"), 2);
}

}  // namespace
}  // namespace zorbel
