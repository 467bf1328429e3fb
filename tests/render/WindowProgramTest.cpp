// The zorbel program's window front end run as a user would on a machine
// without a display: an offscreen screenshot at a fixed game time.
#include "app/bots/FrameStep.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "screens/BombContainer.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/ui/RectTransform.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/SpeechBubble.hpp"
#include "players/ZorbelPlayer.hpp"
#include "game/Zorbel.hpp"
#include "render/ProgramRun.hpp"
#include "words/WordListTestSupport.hpp"

#include <stb/stb_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>
#include <fstream>
#include <sstream>

namespace zorbel {
namespace {

using ::testing::HasSubstr;

using testing::Outcome;
using testing::Slurp;
using testing::Zorbel;

TEST(WindowProgram, ScreenshotWritesTheFrameAtTheGameTimeAskedFor) {
    testing::TempFolder folder;
    const auto png = folder.path() / "shot.png";
    const Outcome r = Zorbel(folder, "--screenshot " + png.string() + " --at 2.5 --autoplay --seed 3");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("at 2.5 s of game time"));
    // Only the game's own log on stderr: the driver has nothing to say about how we set it up.
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(line.starts_with("[")) << line;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    stbi_image_free(pixels);
}

// A full disk took a cut-short picture and the run said "Wrote" with status 0.
TEST(WindowProgram, AScreenshotThatCannotBeWrittenEndsWithStatus4) {
    testing::TempFolder folder;
    const Outcome r = Zorbel(folder, "--screenshot /dev/full --at 0.5 --seed 3");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_THAT(r.err, HasSubstr("zorbel: the screenshot could not be written to /dev/full: No space left on device\n"));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("Wrote")));
}

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    // The colour at a window pixel counted from the lower left, as the camera counts.
    glm::vec3 At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        const std::uint8_t* c = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return glm::vec3(c[0], c[1], c[2]) / 255.0f;
    }
};

Png LoadPng(const std::filesystem::path& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return png;
    png.pixels.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 4);
    stbi_image_free(data);
    return png;
}

float Difference(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.r + d.g + d.b;
}

TEST(WindowProgram, TheScreenshotShowsSeatsBombAndKeyboardWhereTheSceneGraphPutsThem) {
    testing::TempFolder folder;
    // The game played here from the seed the program will get says where things are, and when:
    // the first half second at which the keyboard has been up, still, for a while.
    GameFonts fonts;
    GameOptions options;
    options.frontEnd = GameOptions::FrontEnd::Window;
    options.seed = 3;
    options.dataDir = folder.path() / "here";
    const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    DataFolderServices services(options);
    GameSession session(options, layout, services.store(), services.analytics());
    session.Start();
    FrameStep step(session, options);
    double at = 0;
    int shownFrames = 0;
    for (int frame = 1; frame <= 60 * 60 && at == 0; ++frame) {
        step.Run(true);
        KeyboardController* keys = session.keyboard();
        const bool up = keys && keys->gameObject().activeInHierarchy() && std::abs(keys->transform().localPosition().y) < 0.5f;
        shownFrames = up ? shownFrames + 1 : 0;
        if (shownFrames > 30 && frame % 30 == 0 && frame >= 4 * 60) at = frame / 60.0;
    }
    ASSERT_GT(at, 0) << "the keyboard never came up";
    KeyboardController* keyboard = session.keyboard();

    const auto png = folder.path() / "shot.png";
    // The window waits on its start screen for a tap, which the game in here does not: tapped as
    // soon as it is up, the two play the same game.
    const auto tap = folder.path() / "start.input";
    std::ofstream(tap) << "0.05 tap TapToStart\n";
    const Outcome r = Zorbel(folder, "--screenshot " + png.string() + " --at " + std::to_string(at) + " --seed 3 --input " +
                                         tap.string());
    ASSERT_EQ(r.code, 0) << r.err;
    const Png shot = LoadPng(png);
    ASSERT_EQ(shot.width, 540);
    const ScreenFrame frame = ScreenFrame::Fit(shot.width, shot.height);
    const glm::vec2 centre(ScreenFrame::referenceWidth / 2, ScreenFrame::referenceHeight / 2);

    // Keys: a point of each key's face between its letter and its corner has the key's colour.
    for (const char* label : {"q", "m", "p", KeyboardController::enterLabel}) {
        SCOPED_TRACE(label);
        KeyboardButtonController* key = keyboard->FindKey(label);
        ASSERT_NE(key, nullptr);
        const glm::vec2 half = key->GetComponent<RectTransform>()->size() * 0.5f;
        // Reference units from the play area's lower left: the key's place on its canvas, whose
        // middle is the play area's.
        const Transform* canvas = &key->transform();
        while (canvas->parent()) canvas = canvas->parent();
        const glm::vec2 onCanvas(key->transform().position() - canvas->position());
        const glm::vec2 at = centre + onCanvas + glm::vec2(-0.6f, 0.6f) * half;
        const glm::vec3 face = shot.At(frame.ToPixels(at));
        const bool letter = std::string_view(label).size() == 1;
        EXPECT_LT(Difference(face, letter ? glm::vec3(1) : glm::vec3(0.98f, 0.55f, 0.22f)), 0.3f)
            << face.r << " " << face.g << " " << face.b;
    }

    // The bomb: its dark body where the camera projects it.
    const Camera* camera = Camera::Main(session.world());
    ASSERT_NE(camera, nullptr);
    auto* bomb = session.world().FindObjectOfType<BombContainer>();
    ASSERT_NE(bomb, nullptr);
    const Transform* body = bomb->transform().Find("Body/Shell");
    const glm::vec3 bombAt = body ? body->position() : bomb->transform().position();
    const glm::vec3 dark = shot.At(frame.ToPixels(glm::vec2(camera->WorldToScreenPoint(bombAt))));
    EXPECT_LT(dark.r + dark.g + dark.b, 1.2f) << dark.r << " " << dark.g << " " << dark.b;

    // The seats in view: at each torso the figure, not the floor beside the table at that height.
    int seen = 0;
    for (ZorbelPlayer* seat : session.world().FindObjectsOfType<ZorbelPlayer>()) {
        const Transform* torso = seat->transform().Find("Body/Rig/Torso");
        if (!torso) continue;
        const glm::vec3 s = camera->WorldToScreenPoint(torso->position());
        // Behind the camera, or down where the bubble and keyboard cover the table's near side.
        if (s.z <= 0 || s.y < 720 || s.x < 60 || s.x > 1020) continue;
        const glm::vec2 p = frame.ToPixels(glm::vec2(s));
        EXPECT_GT(Difference(shot.At(p), shot.At({2, p.y})), 0.25f) << seat->gameObject().name();
        ++seen;
    }
    EXPECT_GE(seen, 2);

    // The bubble's pointer stands over the seat whose turn it is.
    auto* bubble = session.world().FindObjectOfType<SpeechBubble>();
    auto* game = session.controller();
    ASSERT_TRUE(bubble && bubble->playerIndicator && game && game->currentPlayer());
    const Transform* canvas = &bubble->transform();
    while (canvas->parent()) canvas = canvas->parent();
    const float pointerX = centre.x + (bubble->playerIndicator->transform().position() - canvas->position()).x;
    EXPECT_NEAR(pointerX, camera->WorldToScreenPoint(game->currentPlayer()->transform().position()).x, 2);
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
    const Outcome r = Zorbel(folder, "--screenshot " + png.string() + " --at 3 --level 4 --verbose --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Loading scene at index 4"));
    EXPECT_TRUE(std::filesystem::exists(png));
    SqliteStore store(data / "prefs.db");
    EXPECT_EQ(store.GetInt("currentLevel", -1), 2);
}

// The loudest sample in a file of 32-bit floats; 0 while there is none.
float Loudest(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    float peak = 0;
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) peak = std::max(peak, std::abs(v));
    return peak;
}

// SDL's disk driver stands in for the sound card and writes what it is sent to a file, in real
// time. The bot plays until the file holds the sound of the first turn; then the run is stopped as
// Ctrl-C stops it.
TEST(WindowProgram, TheGamesSoundsReachTheSoundCard) {
    testing::TempFolder folder;
    const auto played = folder.path() / "played.raw";
    const std::string command =
        "exec " + testing::CommandLine(folder, "--offscreen --verbose --autoplay --seed 3 --data-dir " + (folder.path() / "data").string(),
                                       "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + played.string() + " ");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    float peak = 0;
    for (int tries = 0; tries < 1200 && peak <= 0.01f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        peak = Loudest(played);
    }
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_GT(peak, 0.01f) << "nothing was heard in two minutes";
    EXPECT_LT(peak, 1.0f);
    EXPECT_THAT(Slurp(folder.path() / "out.txt"), HasSubstr("Bye.")) << "stopped in good order";
    EXPECT_THAT(Slurp(folder.path() / "err.txt"), HasSubstr("Sounds made for disk at 48000 Hz"));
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
