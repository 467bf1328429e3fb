// The cost of one frame of game logic (the controller, the seats, the
// computers' turns, the timers, the bomb and coin flights, the engine's frame
// around them) at a 16-seat table and in a 2-seat match, and a 16-participant
// tournament simulated at fixed 60 Hz steps as fast as it goes. Target: under
// 50 µs of game logic per frame.
#include <benchmark/benchmark.h>

#include "GameScene.hpp"
#include "game/Zorbel.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

using zorbel::bench::GameScene;

// Frames of a game in play; between games the level is rebuilt off the clock.
void FrameOfPlay(benchmark::State& state, bool tournament, int participants) {
    GameScene scene;
    std::uint64_t seed = 1;
    scene.Start(tournament, participants, seed);
    double worst = 0;
    std::int64_t over = 0;
    for (auto _ : state) {
        // The mean hides the frames that seat a player or check a word: the worst
        // one and the share over the 50 µs budget are kept too.
        const auto t0 = std::chrono::steady_clock::now();
        scene.Step();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, us);
        over += us > 50;
        if (scene.Over()) {
            state.PauseTiming();
            scene.Unload();
            scene.Start(tournament, participants, ++seed);
            state.ResumeTiming();
        }
    }
    state.counters["games"] = static_cast<double>(seed);
    state.counters["worst_frame_us"] = worst;
    state.counters["share_over_50us"] = static_cast<double>(over) / static_cast<double>(state.iterations());
}

void BM_FrameTable16(benchmark::State& state) { FrameOfPlay(state, false, 16); }
void BM_FrameMatch2(benchmark::State& state) { FrameOfPlay(state, false, 2); }

// Whole seeded tournaments, from the opponent search to the finish panel.
void BM_Tournament16(benchmark::State& state) {
    GameScene scene;
    std::uint64_t seed = 1;
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.Start(true, 16, seed++);
        int frames = 0;
        while (!scene.Over() && frames < 60 * 60 * 30) {
            scene.Step();
            ++frames;
        }
        scene.Unload();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += frames / 60.0;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["sim_s_per_tournament"] = simulated / static_cast<double>(state.iterations());
}

BENCHMARK(BM_FrameTable16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMatch2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tournament16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
