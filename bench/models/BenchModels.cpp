// The per-frame cost of the models made in code at a 16-seat table: every
// seat's animator posing its parts (idles, a few cheering, one holding the
// bomb), the colour watch, the fuse's sparks, confetti, the explosion's
// particles and the timer ring, and then the renderer's share of it on the
// CPU, the camera-facing quads of every live particle. The peer is the very
// same world with the animators, particle systems and look behaviours
// removed: the engine's frame over the objects standing still. Target: the
// difference at most 100 µs a frame, a twentieth of the 2 ms a whole frame
// may take to build.
#include "screens/BombContainer.hpp"
#include "layouts/CharacterLook.hpp"
#include "layouts/CharacterModels.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/TimerRing.hpp"
#include "platform/scene/World.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "players/PlayerAnimationsStates.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace zorbel {
namespace {

constexpr double kTargetMicroseconds = 100;
constexpr int kSeats = 16;

struct Table {
    explicit Table(bool still) {
        static const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
        {
            World::BuildScope scope(world);
            layout.levels().front().Build(world, world.CreateScene("level"));
        }
        Transform* seats = &world.Find("Seats")->transform();
        const auto& names = CharacterModels::Names();
        for (int i = 0; i < kSeats; ++i) {
            GameObject& seat = CharacterModels::Find(names[static_cast<std::size_t>(i) % names.size()])->Instantiate(world, seats);
            const float a = 6.2831853f * static_cast<float>(i) / kSeats;
            seat.transform().SetLocalPosition({2.5f * std::sin(a), 0, 2.5f * std::cos(a)});
            states.push_back(seat.transform().Find("Body")->gameObject().GetComponent<PlayerAnimationsStates>());
        }
        bomb = world.FindObjectOfType<BombContainer>(true);
        bomb->gameObject().SetActive(true);
        if (still) {
            for (Animator* a : world.FindObjectsOfType<Animator>(true)) world.Destroy(*a);
            for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>(true)) world.Destroy(*p);
            for (CharacterLook* l : world.FindObjectsOfType<CharacterLook>(true)) world.Destroy(*l);
            for (TimerRing* r : world.FindObjectsOfType<TimerRing>(true)) world.Destroy(*r);
        }
        world.Step(1.0 / 60);
    }

    // What a busy moment of play fires: a catch, cheers round the table, an explosion now and then.
    void Frame() {
        if (frame % 120 == 0) {
            states[static_cast<std::size_t>(frame / 120) % kSeats]->HoldBomb();
            for (int k = 1; k <= 3; ++k) states[static_cast<std::size_t>(frame / 120 + k * 5) % kSeats]->DoVictory();
        }
        if (frame % 240 == 0) bomb->Explode();
        ++frame;
        world.Step(1.0 / 60);
    }

    World world;
    std::vector<PlayerAnimationsStates*> states;
    BombContainer* bomb = nullptr;
    long frame = 0;
};

void FrameAt16Seats(benchmark::State& state, bool still) {
    Table table(still);
    for (auto _ : state) table.Frame();
    state.counters["particles"] = [&] {
        double n = 0;
        for (ParticleSystem* p : table.world.FindObjectsOfType<ParticleSystem>()) n += static_cast<double>(p->particleCount());
        return n;
    }();
}

void BM_ModelsFrame16(benchmark::State& state) { FrameAt16Seats(state, false); }
void BM_PeerStillFrame16(benchmark::State& state) { FrameAt16Seats(state, true); }

void BM_ParticleQuads16(benchmark::State& state) {
    Table table(false);
    for (int i = 0; i < 30; ++i) table.Frame();
    std::vector<ParticleVertex> quads;
    // The renderer walks the world for its draws anyway; this is the quads' own cost.
    const std::vector<ParticleSystem*> systems = table.world.FindObjectsOfType<ParticleSystem>();
    for (auto _ : state) {
        quads.clear();
        for (ParticleSystem* p : systems) p->AppendQuads({1, 0, 0}, {0, 1, 0}, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size() / 4);
}

BENCHMARK(BM_ModelsFrame16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerStillFrame16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticleQuads16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("target: models' frame - still frame <= %.0f us at %d seats\n", zorbel::kTargetMicroseconds, zorbel::kSeats);
    return 0;
}
