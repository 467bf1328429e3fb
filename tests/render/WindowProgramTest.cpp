// The zorbel program's window front end run as a user would on a machine
// without a display: an offscreen screenshot at a fixed game time.
#include "platform/store/SqliteStore.hpp"
#include "words/WordListTestSupport.hpp"

#include <stb/stb_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorbel {
namespace {

using ::testing::HasSubstr;

std::filesystem::path Program() {
    const char* dir = std::getenv("ZORBEL_TEST_BIN_DIR");
    return std::filesystem::path(dir ? dir : "build") / "src" / "app" / "zorbel";
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int code = -1;
    std::string out, err;
};

Outcome Zorbel(const testing::TempFolder& folder, const std::string& args) {
    const auto out = folder.path() / "out.txt", err = folder.path() / "err.txt";
    // No display for the run, whatever the machine running the tests has.
    // The leak checker of a sanitized build hears of the GL driver's own leftovers.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=suppressions=" ZORBEL_GL_SUPPRESSIONS " " +
                                Program().string() + " " + args + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

TEST(WindowProgram, ScreenshotWritesTheFrameAtTheGameTimeAskedFor) {
    testing::TempFolder folder;
    const auto png = folder.path() / "shot.png";
    const Outcome r = Zorbel(folder, "--screenshot " + png.string() + " --at 2.5 --autoplay --seed 3");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("at 2.5 s of game time"));
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    stbi_image_free(pixels);
}

TEST(WindowProgram, LevelOptionPlaysThatLevelAndLeavesTheStoredOneAlone) {
    testing::TempFolder folder;
    const auto data = folder.path() / "data";
    {
        SqliteStore store(data / "prefs.db");
        store.SetInt("currentLevel", 2);
        store.Save();
    }
    const auto png = folder.path() / "shot.png";
    const Outcome r = Zorbel(folder, "--screenshot " + png.string() + " --at 3 --level 4 --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Loading scene at index 4"));
    EXPECT_TRUE(std::filesystem::exists(png));
    SqliteStore store(data / "prefs.db");
    EXPECT_EQ(store.GetInt("currentLevel", -1), 2);
}

TEST(WindowProgram, WithoutAnyDriverItSaysSoInOneLineAndPointsAtTheConsole) {
    testing::TempFolder folder;
    const Outcome r = Zorbel(folder, "--window --data-dir " + (folder.path() / "data").string());
    EXPECT_EQ(r.code, 3);
    // One line of ours (the driver may add its own), naming the way out.
    std::istringstream lines(r.err);
    int ours = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("zorbel:")) {
            ++ours;
            EXPECT_THAT(line, HasSubstr("--console"));
        }
    EXPECT_EQ(ours, 1) << r.err;
}

}  // namespace
}  // namespace zorbel
