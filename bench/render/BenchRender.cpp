// What drawing costs. The world is the game's own 16-seat tournament level,
// played by the bot for a few seconds so that its HUD, keyboard, speech
// bubble and particles are up. Figures, each beside its target:
//   CPU per frame   building and submitting one frame on the main thread, up
//                   to the swap, without waiting for the driver to raster;
//   draw calls and triangles of that frame;
//   fps at 540×960 and 1080×1920 with each frame finished (rasterisation
//                   included), under Mesa's llvmpipe on this machine.
// The peer in the same run is a frame that only clears the same target: the
// floor that no drawing can go below.
#include "app/FrameStep.hpp"
#include "app/GameOptions.hpp"
#include "app/GameSession.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/backends/GameFonts.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/gles/Renderer.hpp"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace zorbel {
namespace {

constexpr double kCpuTargetMs = 2.0;
constexpr int kDrawCallTarget = 100;
constexpr int kTournament16 = 7;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Mean seconds of `frame` over enough runs to fill about a second, after a few to warm up.
double Mean(const std::function<void()>& frame) {
    for (int i = 0; i < 5; ++i) frame();
    int runs = 0;
    const auto start = Clock::now();
    while (Seconds(start, Clock::now()) < 1.0 || runs < 20) {
        frame();
        ++runs;
    }
    return Seconds(start, Clock::now()) / runs;
}

int Run() {
    Log::SetMinimumLevel(LogLevel::Warning);
    const auto data = std::filesystem::temp_directory_path() / ("zorbel-bench-render-" + std::to_string(getpid()));
    GameFonts fonts;
    GameOptions options;
    options.frontEnd = GameOptions::FrontEnd::Window;
    options.autoplay = true;
    options.dataDir = data;
    options.seed = 1;
    const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    // Missed targets are printed, not failed: the figures depend on the machine and its load.
    int status = 0;
    {
        GameSession session(options, layout);
        session.Start();
        if (!session.PlayLevel(kTournament16)) {
            std::fprintf(stderr, "bench_render: the 16-seat level did not start\n");
            return 1;
        }
        FrameStep step(session, options);
        for (int i = 0; i < 60 * 8; ++i) step.Run(true);

        for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
            std::string error;
            SdlWindow::Options w;
            w.width = size.x;
            w.height = size.y;
            w.offscreen = true;
            w.resizable = false;
            if (const char* samples = std::getenv("ZORBEL_BENCH_SAMPLES")) w.samples = std::atoi(samples);
            auto window = SdlWindow::Open(w, error);
            if (!window) {
                std::fprintf(stderr, "bench_render: no GL context: %s\n", error.c_str());
                return 1;
            }
            {
                Renderer renderer;
                renderer.SetGlyphs(&fonts.atlas());
                const glm::ivec2 px = window->drawableSize();
                FrameStats stats;
                // The CPU's share: the frame built and handed to the driver, timed up to where the
                // driver would raster it; the finish that waits for the raster is not counted.
                auto submitted = [&](const std::function<FrameStats()>& draw) {
                    double total = 0;
                    int runs = 0;
                    for (int i = 0; i < 60; ++i) {
                        const auto start = Clock::now();
                        const FrameStats s = draw();
                        const double took = Seconds(start, Clock::now());
                        glFinish();
                        if (i < 5) continue;
                        total += took;
                        ++runs;
                        stats = s;
                    }
                    return total / runs * 1e3;
                };
                const double cpuFloor = submitted([&] { return renderer.Clear(px.x, px.y); });
                const double cpu = submitted([&] { return renderer.Render(session.world(), px.x, px.y); });
                const double frame = Mean([&] {
                    renderer.Render(session.world(), px.x, px.y);
                    glFinish();
                });
                const double clearOnly = Mean([&] {
                    renderer.Clear(px.x, px.y);
                    glFinish();
                });
                const double fpsTarget = size.x <= 540 ? 60 : 30;
                std::printf("%dx%d, 16 seats with HUD and keyboard (%d samples)\n", px.x, px.y, window->samples());
                std::printf("  CPU per frame      %7.3f ms   target <= %.1f ms   (clear only %.3f ms)  %s\n", cpu,
                            kCpuTargetMs, cpuFloor, cpu <= kCpuTargetMs ? "ok" : "OVER");
                std::printf("  draw calls         %7d      target <= %d          %s\n", stats.drawCalls, kDrawCallTarget,
                            stats.drawCalls <= kDrawCallTarget ? "ok" : "OVER");
                std::printf("  triangles          %7d   (screen layer %d quads; scene %d draws, %d triangles)\n",
                            stats.triangles, renderer.screen().quadCount(), renderer.sceneStats().drawCalls,
                            renderer.sceneStats().triangles);
                std::printf("  frames per second  %7.1f      target >= %.0f          (clear only %.1f)  %s\n", 1 / frame,
                            fpsTarget, 1 / clearOnly, 1 / frame >= fpsTarget ? "ok" : "UNDER");
                std::printf("  frame time ratio %.2f (frame / clear only)\n", frame / clearOnly);
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return status;
}

}  // namespace
}  // namespace zorbel

int main() { return zorbel::Run(); }
