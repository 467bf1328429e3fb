// How long the game takes to start: the scene files read and checked, the
// store and the analytics file opened, the main scene built, the word files
// copied (first run) and parsed, and the first level loaded and wired to the
// main scene. The target is 100 ms; each result shows its share of it.
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

extern char** environ;

namespace zorbel {
namespace {

constexpr double kTargetSeconds = 0.100;

std::filesystem::path Scratch() {
    return std::filesystem::temp_directory_path() / ("zorbel-bench-startup-" + std::to_string(getpid()));
}

// One start-up, up to the frame in which the first level is wired.
void StartOnce(const std::filesystem::path& data) {
    GameOptions options;
    options.frontEnd = GameOptions::FrontEnd::Headless;
    options.dataDir = data;
    options.seed = 1;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    DataFolderServices services(options);
    GameSession session(options, layout, services.store(), services.analytics());
    session.Start();
    int frames = 0;
    while (!session.controller() && frames++ < 600) session.Step(1.0 / 60.0);
    if (!session.controller() || !session.dictionaryFailure().empty()) throw std::runtime_error("no level was wired");
    benchmark::DoNotOptimize(session.controller());
}

// Mean time per start-up as a share of the target: below 1 meets it.
void ReportShare(benchmark::State& state) {
    state.counters["share_of_target"] = benchmark::Counter(
        kTargetSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StartUpFirstRun(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    const auto data = Scratch();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        StartOnce(data);
    }
    std::filesystem::remove_all(data);
    Log::SetMinimumLevel(LogLevel::Info);
    ReportShare(state);
}

void BM_StartUpWordFilesInPlace(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    const auto data = Scratch();
    std::filesystem::remove_all(data);
    StartOnce(data);
    for (auto _ : state) StartOnce(data);
    std::filesystem::remove_all(data);
    Log::SetMinimumLevel(LogLevel::Info);
    ReportShare(state);
}

// What starting the process costs before main: exec, the dynamic loader, static set-up.
void BM_ProcessStartAndExit(benchmark::State& state) {
    for (auto _ : state) {
        pid_t pid = 0;
        char program[] = ZORBEL_PROGRAM;
        char version[] = "--version";
        char* argv[] = {program, version, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn(&pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        waitpid(pid, nullptr, 0);
    }
}

}  // namespace
}  // namespace zorbel

BENCHMARK(zorbel::BM_StartUpFirstRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(zorbel::BM_StartUpWordFilesInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(zorbel::BM_ProcessStartAndExit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Target: first level wired within %.0f ms of process start (start-up + process start above).\n",
                zorbel::kTargetSeconds * 1000);
    return 0;
}
