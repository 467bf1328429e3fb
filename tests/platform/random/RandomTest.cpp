#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace zorbel {
namespace {

TEST(RandomTest, RangesHonourTheirEndsAndASeedRepeatsTheSequence) {
    Random::InitState(7);
    std::set<int> ints;
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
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
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);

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

TEST(LogTest, NumberedPlaceholdersAndLevelsReachTheCapture) {
    LogCapture capture;
    Log::Info("Loading scene at index {0}", 3);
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
    for (auto name : Resources::Names()) EXPECT_TRUE(Resources::Find(name).has_value()) << name;
}

TEST(FilesTest, DataFolderFollowsOverrideThenEnvironment) {
    Files::SetDataPath({});
    ::setenv("ZORBEL_DATA_DIR", "/tmp/zorbel-env", 1);
    EXPECT_EQ(Files::DataPath(), "/tmp/zorbel-env");
    ::unsetenv("ZORBEL_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Files::DataPath(), "/tmp/xdg/zorbel");
    Files::SetDataPath("/tmp/explicit");
    EXPECT_EQ(Files::DataPath(), "/tmp/explicit");
    Files::SetDataPath({});
    ::unsetenv("XDG_DATA_HOME");
}

TEST(FilesTest, WriteAllBytesReplacesWholeFilesAndReportsTheirPath) {
    const auto dir = std::filesystem::temp_directory_path() / ("zorbel-files-" + std::to_string(::getpid()));
    Files::CreateDirectory(dir / "a" / "b");
    const auto file = dir / "a" / "b" / "f.txt";
    Files::WriteAllBytes(file, "first version, longer");
    Files::WriteAllBytes(file, "second");
    EXPECT_EQ(Files::ReadAllBytes(file).value(), "second");
    EXPECT_FALSE(Files::Exists(file.string() + ".tmp"));
    try {
        Files::WriteAllBytes(dir / "missing-folder" / "x", "y");
        FAIL() << "writing into a missing folder must throw";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
