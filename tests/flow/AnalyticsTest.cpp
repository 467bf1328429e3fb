/*
 * Drives the static CustomAnalyticsEvents calls and the JsonLinesAnalytics sink that can stand
 * behind them. The front-end tests install a sink through SetSdk, make level calls, then compare
 * recorded strings, captured log lines or the file's own contents. The installed pointer and the
 * editor flag are static and outlast a test, so the fixture resets both. The last two tests call
 * the file sink directly, once where no byte can be written and once where its file name is
 * already taken by something else.
 */
#include "flow/CustomAnalyticsEvents.hpp"
#include "flow/JsonLinesAnalytics.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// Flattens each callback into one string, so a test can compare the whole sequence, order and
// count included, with a single EXPECT_EQ. A start without a level is recorded as "started -".
struct RecordingSdk : AnalyticsSdk {
    std::vector<std::string> calls;
    void GameStarted(const std::optional<std::string>& level) override {
        calls.push_back("started " + level.value_or("-"));
    }
    void GameFinished(float score) override { calls.push_back("finished " + std::to_string(score)); }
    void GameFinished(bool complete, float score) override {
        calls.push_back(std::string("finished ") + (complete ? "won " : "lost ") + std::to_string(int(score)));
    }
    void GameFinished(bool complete, float score, const std::string& level) override {
        calls.push_back("finished " + level);
    }
};

class AnalyticsTest : public ::testing::Test {
protected:
    // The sdk member dies with the fixture while the static pointer to it would live on, so it
    // must be cleared here. A leftover editor flag would silence sending in the next test.
    void TearDown() override {
        CustomAnalyticsEvents::SetSdk(nullptr);
        CustomAnalyticsEvents::SetInEditor(false);
    }
    RecordingSdk sdk;
};

TEST_F(AnalyticsTest, OutsideTheEditorEachCallReachesTheLibraryOnce) {
    CustomAnalyticsEvents::SetSdk(&sdk);
    CustomAnalyticsEvents::LevelStarted();
    CustomAnalyticsEvents::LevelFinished(true, 42.0f);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"started -", "finished won 42"}));
}

TEST_F(AnalyticsTest, InsideTheEditorNothingIsSentAndTheLogSaysWhat) {
    CustomAnalyticsEvents::SetSdk(&sdk);
    CustomAnalyticsEvents::SetInEditor(true);
    LogCapture capture;
    CustomAnalyticsEvents::LevelStarted(3);
    CustomAnalyticsEvents::LevelFinished(false, 7.0f);
    CustomAnalyticsEvents::LevelFinished(2, true, 1.5f);
    EXPECT_TRUE(sdk.calls.empty());
    // The editor log writes flags as True or False and drops trailing zeros, so 7.0f appears as 7
    // and 1.5f as 1.5. The level comes last in the text although LevelFinished takes it first.
    EXPECT_TRUE(capture.Has("GameStarted levelNumber:3"));
    EXPECT_TRUE(capture.Has("GameFinished success:False score:7"));
    EXPECT_TRUE(capture.Has("GameFinished success:True score:1.5 levelNumber:2"));
}

TEST_F(AnalyticsTest, JsonLinesFileGetsOneObjectPerCall) {
    // The process id keeps test processes running at the same time out of each other's folder. The
    // folder is removed first because leftover lines would otherwise be read as the first two.
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The folder does not exist at this point, so the reads below succeed only if the sink creates
    // it.
    JsonLinesAnalytics file(dir / JsonLinesAnalytics::kDefaultFileName);
    CustomAnalyticsEvents::SetSdk(&file);
    CustomAnalyticsEvents::LevelStarted();
    CustomAnalyticsEvents::LevelFinished(true, 12.0f);
    // The sink is still alive here, so both lines must have reached the file when the calls
    // returned, not when the sink is destroyed.
    std::ifstream in(file.path());
    std::string first, second;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_EQ(nlohmann::json::parse(first)["event"], "game_started");
    // A start without a level leaves the key out altogether; a null value would still count as
    // contained.
    EXPECT_FALSE(nlohmann::json::parse(first).contains("level"));
    const auto finished = nlohmann::json::parse(second);
    EXPECT_EQ(finished["complete"], true);
    EXPECT_EQ(finished["score"], 12.0);
    std::filesystem::remove_all(dir);
}

// A disk that takes no more bytes (here a file size limit of 0) fails the writes: that is
// an error line, once however many calls follow, and the calls return.
TEST_F(AnalyticsTest, AFileThatTakesNoMoreBytesIsOneErrorLineAndTheGameGoesOn) {
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-analytics-full-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The size limit applies to a whole process, so it is set in a child and ends with it. The
    // parent can still write its own files.
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write return an
        // error that the sink can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        LogCapture capture;
        JsonLinesAnalytics file(dir / JsonLinesAnalytics::kDefaultFileName);
        // Six calls in all, each with a line that cannot be written, against the single error line
        // expected.
        for (int level = 1; level <= 3; ++level) {
            file.GameStarted(std::to_string(level));
            file.GameFinished(true, 5.0f, std::to_string(level));
        }
        // The count travels back as the exit status. _exit leaves without running the exit
        // handlers or flushing the stdio buffers copied from the parent, which could print output
        // twice.
        int errors = 0;
        for (const auto& line : capture.Lines())
            errors += line.level == LogLevel::Error && line.text.find(file.path().string()) != std::string::npos;
        ::_exit(errors);
    }
    // The wait comes before the folder is removed, since the child works in it until it exits.
    // WIFEXITED is checked first because the exit status means nothing if a signal ended the
    // child.
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "error lines";
}

// A link planted at the file's name made the game append to whatever it led to, and a pipe
// there held the game until a signal. Each goes aside; the lines go to a file of their own.
TEST_F(AnalyticsTest, ANameThatHoldsNoFileIsKeptAsideAndTheLinesGoToAFreshFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-analytics-" + std::to_string(::getpid()));
    const auto path = dir / JsonLinesAnalytics::kDefaultFileName;
    const auto victim = dir / "victim.txt";
    // One kind of obstacle at the sink's file name. The lambdas hold the paths by reference and
    // run inside the loop, once the folder has been made anew.
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(victim, path); }},
        {"a link to a file not there yet", [&] { std::filesystem::create_symlink(dir / "new.txt", path); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the folder for each case frees the name for make() and keeps the count of files
        // set aside from including an earlier case's.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the sink opens anything.
        std::ofstream(victim) << "someone else's\n";
        c.make();
        LogCapture capture;
        JsonLinesAnalytics file(path);
        file.GameStarted(std::string("1"));
        file.GameFinished(true, 5.0f, "1");
        std::ifstream in(path);
        int lines = 0;
        for (std::string line; std::getline(in, line);) lines += nlohmann::json::parse(line).contains("event");
        EXPECT_EQ(lines, 2);
        std::ifstream kept(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's\n");
        // Writing through the dangling link would have created this target.
        EXPECT_FALSE(std::filesystem::exists(dir / "new.txt"));
        // Exactly one renamed entry shows that the obstacle was moved rather than deleted, and
        // that the second call did not move the fresh file as well.
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            aside += entry.path().filename().string().starts_with("analytics.jsonl.corrupt-");
        EXPECT_EQ(aside, 1);
        EXPECT_TRUE(capture.HasSubstring(path.string() + " is "));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
