// Every reference picture in docs/screenshots/ is taken afresh from its
// .input file (the command on its first line, the taps and keys below it) and
// held against the committed one: a change that moves what a player sees
// shows here, and a change meant to move it takes the pictures again with
// `make screenshots` in the same commit.
#include "platform/render/gles/FrameCapture.hpp"
#include "render/ProgramRun.hpp"

#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

const std::filesystem::path kShots = std::filesystem::path(ZORBEL_SOURCE_DIR) / "docs" / "screenshots";
// A pixel differs when a channel moves by more than this; a picture passes while at most this
// share of its pixels differ, which drivers' rounding stays well inside and a moved element never does.
constexpr int kChannelSlack = 8;
constexpr double kPixelShare = 0.005;

std::vector<std::string> Moments() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kShots))
        if (entry.path().extension() == ".input") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture Load(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &p.width, &p.height, &channels, 4), stbi_image_free);
    if (pixels) p.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(p.width) * p.height * 4);
    return p;
}

// The input file's own command, with the picture written into the test's folder instead, and
// the script found in the source folder, where `make screenshots` runs it from.
std::string Arguments(const std::string& firstLine, const std::filesystem::path& shot) {
    std::istringstream words(firstLine.substr(std::string("# zorbel ").size()));
    std::string args, word, option;
    while (words >> word) {
        if (option == "--screenshot") word = shot.string();
        if (option == "--input") word = (std::filesystem::path(ZORBEL_SOURCE_DIR) / word).string();
        args += " " + word;
        option = word;
    }
    return args;
}

class ReferenceScreenshot : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceScreenshot, TakenAgainMatchesTheCommittedPicture) {
    const std::filesystem::path input = kShots / (GetParam() + ".input");
    const std::string text = testing::Slurp(input);
    const std::string first = text.substr(0, text.find('\n'));
    ASSERT_TRUE(first.starts_with("# zorbel ") && first.find("--screenshot") != std::string::npos)
        << input << ": the first line must be the command that takes the picture";
    testing::TempFolder folder;
    const auto shot = folder.path() / "shot.png";
    const testing::Outcome r = testing::Zorbel(folder, Arguments(first, shot));
    ASSERT_EQ(r.code, 0) << r.err;
    const Picture now = Load(shot), reference = Load(kShots / (GetParam() + ".png"));
    ASSERT_FALSE(reference.rgba.empty()) << "no reference picture: run make screenshots";
    ASSERT_EQ(now.width, reference.width);
    ASSERT_EQ(now.height, reference.height);
    CapturedFrame difference{now.width, now.height, now.rgba};
    std::size_t differing = 0;
    for (std::size_t i = 0; i < now.rgba.size(); i += 4) {
        int most = 0;
        for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(now.rgba[i + c] - reference.rgba[i + c]));
        const bool differs = most > kChannelSlack;
        differing += differs;
        // The difference image: what differs in red over a faded copy of the new picture.
        for (std::size_t c = 0; c < 3; ++c)
            difference.pixels[i + c] = differs ? (c == 0 ? 255 : 0) : static_cast<std::uint8_t>(128 + now.rgba[i + c] / 2);
        difference.pixels[i + 3] = 255;
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(now.rgba.size()) / 4);
    if (share <= kPixelShare) return;
    const char* dir = std::getenv("ZORBEL_TEST_BIN_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : ".") / "screenshot-differences" / (GetParam() + ".png");
    std::filesystem::create_directories(out.parent_path());
    std::string unwritten;
    WritePng(difference, out, unwritten);
    std::filesystem::copy_file(shot, out.parent_path() / (GetParam() + ".new.png"),
                               std::filesystem::copy_options::overwrite_existing);
    FAIL() << GetParam() << ": " << differing << " pixels (" << share * 100 << "%) differ from docs/screenshots/"
           << GetParam() << ".png; the difference is in " << out
           << " (a change meant to alter the picture takes it again with make screenshots)";
}

INSTANTIATE_TEST_SUITE_P(DocsScreenshots, ReferenceScreenshot, ::testing::ValuesIn(Moments()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace zorbel
