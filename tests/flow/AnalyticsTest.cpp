#include "flow/CustomAnalyticsEvents.hpp"
#include "flow/JsonLinesAnalytics.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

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
    EXPECT_TRUE(capture.Has("GameStarted levelNumber:3"));
    EXPECT_TRUE(capture.Has("GameFinished success:False score:7"));
    EXPECT_TRUE(capture.Has("GameFinished success:True score:1.5 levelNumber:2"));
}

TEST_F(AnalyticsTest, JsonLinesFileGetsOneObjectPerCall) {
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    JsonLinesAnalytics file(dir / JsonLinesAnalytics::kDefaultFileName);
    CustomAnalyticsEvents::SetSdk(&file);
    CustomAnalyticsEvents::LevelStarted();
    CustomAnalyticsEvents::LevelFinished(true, 12.0f);
    std::ifstream in(file.path());
    std::string first, second;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_EQ(nlohmann::json::parse(first)["event"], "game_started");
    EXPECT_FALSE(nlohmann::json::parse(first).contains("level"));
    const auto finished = nlohmann::json::parse(second);
    EXPECT_EQ(finished["complete"], true);
    EXPECT_EQ(finished["score"], 12.0);
    std::filesystem::remove_all(dir);
}

// A full disk takes the lines without a word at the write and fails only when they are
// flushed: that is an error line, once however many calls follow, and the calls return.
TEST_F(AnalyticsTest, AFileOnAFullDiskIsOneErrorLineAndTheGameGoesOn) {
    LogCapture capture;
    JsonLinesAnalytics file("/dev/full");
    for (int level = 1; level <= 3; ++level) {
        file.GameStarted(std::to_string(level));
        file.GameFinished(true, 5.0f, std::to_string(level));
    }
    int errors = 0;
    for (const auto& line : capture.Lines())
        errors += line.level == LogLevel::Error && line.text.find("/dev/full") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace zorbel
