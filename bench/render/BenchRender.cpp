// What drawing costs. The worlds are a table of 16 seats (the most a level may
// seat) built from the game's own scene files, and the fullest shipped table,
// each played by the bot for a few seconds so that its HUD, keyboard, speech
// bubble and particles are up. Figures, each beside its target:
//   CPU per frame   building and submitting one frame on the main thread, up
//                   to the swap, without waiting for the driver to raster (on
//                   Mesa the driver takes the calls on a thread of its own, as
//                   the window asks; mesa_glthread=false keeps them on ours);
//   draw calls and triangles of that frame;
//   fps at 540×960 and 1080×1920 with each frame finished (rasterisation
//                   included), under Mesa's llvmpipe on this machine.
// The peer in the same run is a frame that only clears the same target: the
// floor that no drawing can go below.
#include "app/bots/FrameStep.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/gles/Renderer.hpp"

#include <GLES3/gl3.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace zorbel {
namespace {

constexpr double kCpuTargetMs = 2.0;
constexpr int kDrawCallTarget = 100;

// The shipped scenes with one table level of 16 seats in place of the build list's levels.
SceneFiles SixteenSeatTable() {
    const SceneFiles shipped = SceneFiles::Embedded();
    std::map<std::string, std::string> files;
    for (const char* name : {"main", "demo"}) files[name] = shipped.Parse(name).dump();
    files["build"] = R"({ "scenes": ["main", "table-16"], "demo": "demo" })";
    files["table-16"] = R"({ "isTournament": false, "playerCount": 16, "tournamentPlayerCount": 16,
                             "circle": { "centerOffset": 3.2, "circleArc": 300, "zOffset": -0.5 } })";
    return SceneFiles::InMemory(std::move(files));
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// CPU seconds used so far by this thread, or by every thread of the process (the driver's
// raster threads too). Unlike the wall clock, neither counts time lost to other programs.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0;     // seconds a frame, as the player waits for it
    double allCpu = 0;   // CPU seconds a frame over all threads
};

// Mean seconds of `frame` over enough runs to fill about a second, after a few to warm up.
Timing Mean(const std::function<void()>& frame) {
    for (int i = 0; i < 5; ++i) frame();
    int runs = 0;
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    while (Seconds(start, Clock::now()) < 1.0 || runs < 20) {
        frame();
        ++runs;
    }
    return {Seconds(start, Clock::now()) / runs, (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / runs};
}

// Plays `level` of `layout` for a few seconds, then draws it at both sizes and prints the figures.
int Measure(const char* title, const GameLayout& layout, int level, const GameFonts& fonts,
            const std::filesystem::path& data) {
    GameOptions options;
    options.frontEnd = GameOptions::FrontEnd::Window;
    options.autoplay = true;
    options.dataDir = data;
    options.seed = 1;
    options.level = level;
    {
        DataFolderServices services(options);
        GameSession session(options, layout, services.store(), services.analytics());
        session.Start();
        FrameStep step(session, options);
        for (int i = 0; i < 600 && !session.controller(); ++i) step.Run(true);
        if (!session.controller()) {
            std::fprintf(stderr, "bench_render: %s did not start\n", title);
            return 1;
        }
        for (int i = 0; i < 60 * 8; ++i) step.Run(true);

        for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
            std::string error;
            SdlWindow::Options w;
            w.width = size.x;
            w.height = size.y;
            w.offscreen = true;
            w.resizable = false;
            // The window's own choice by default (none on a software driver); asked for, the same
            // count on any driver.
            if (const char* samples = std::getenv("ZORBEL_BENCH_SAMPLES"))
                w.samples = w.softwareSamples = std::atoi(samples);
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
                // The main thread's share: its CPU time to build the frame and hand it to the
                // driver, up to where the driver would raster it; the finish that waits for the
                // raster is not counted. Under a software driver this includes the driver's own
                // vertex work, which it does on the calling thread.
                auto submitted = [&](const std::function<FrameStats()>& draw) {
                    double total = 0;
                    int runs = 0;
                    for (int i = 0; i < 60; ++i) {
                        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                        const FrameStats s = draw();
                        const double took = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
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
                const Timing drawn = Mean([&] {
                    renderer.Render(session.world(), px.x, px.y);
                    glFinish();
                });
                const Timing cleared = Mean([&] {
                    renderer.Clear(px.x, px.y);
                    glFinish();
                });
                const double frame = drawn.wall, clearOnly = cleared.wall;
                const double fpsTarget = size.x <= 540 ? 60 : 30;
                // The window asks Mesa for its driver thread unless the environment says otherwise;
                // mesa_glthread=false gives the figures with the driver's work on the main thread.
                const char* threaded = std::getenv("mesa_glthread");
                std::printf("%dx%d, %s with HUD and keyboard (%d samples, GL calls on %s)\n", px.x, px.y, title,
                            window->samples(),
                            threaded && std::string(threaded) == "true" ? "the driver's thread" : "the main thread");
                std::printf("  CPU per frame      %7.3f ms   target <= %.1f ms   (clear only %.3f ms)  %s\n", cpu,
                            kCpuTargetMs, cpuFloor, cpu <= kCpuTargetMs ? "ok" : "OVER");
                std::printf("  draw calls         %7d      target <= %d          %s\n", stats.drawCalls, kDrawCallTarget,
                            stats.drawCalls <= kDrawCallTarget ? "ok" : "OVER");
                std::printf("  triangles          %7d   (screen layer %d quads; scene %d draws, %d triangles, %d copies coarse, %d out of view)\n",
                            stats.triangles, renderer.screen().quadCount(), renderer.sceneStats().drawCalls,
                            renderer.sceneStats().triangles, renderer.sceneStats().coarseCopies,
                            renderer.sceneStats().culledCopies);
                std::printf("  frames per second  %7.1f      target >= %.0f          (clear only %.1f)  %s\n", 1 / frame,
                            fpsTarget, 1 / clearOnly, 1 / frame >= fpsTarget ? "ok" : "UNDER");
                std::printf("  frame time ratio %.2f (frame / clear only)\n", frame / clearOnly);
                std::printf("  CPU of all threads %7.3f ms a finished frame (clear only %.3f ms), the driver's raster included\n",
                            drawn.allCpu * 1e3, cleared.allCpu * 1e3);
            }
        }
    }
    return 0;
}

int Run() {
    Log::SetMinimumLevel(LogLevel::Warning);
    const auto data = std::filesystem::temp_directory_path() / ("zorbel-bench-render-" + std::to_string(getpid()));
    const GameFonts fonts;
    // Missed targets are printed, not failed: the figures depend on the machine and its load.
    // The most a table seats, then the fullest shipped table (level 5 seats five).
    int status = Measure("16 seats", GameLayout::Load(SixteenSeatTable()), 1, fonts, data);
    if (status == 0) status = Measure("shipped level 5, five seats", GameLayout::Load(SceneFiles::Embedded()), 5, fonts, data);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return status;
}

}  // namespace
}  // namespace zorbel

int main() { return zorbel::Run(); }
