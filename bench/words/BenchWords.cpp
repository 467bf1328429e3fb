// Our dictionary against hunspell in one run: loading the full English
// dictionary, and Contains on words hunspell accepts and on words it rejects.
// After the runs it prints each ratio ours / hunspell next to its target.
#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.hpp"
#include "WordSets.hpp"
#include "platform/core/Log.hpp"
#include "words/WordDictionary.hpp"

namespace {

using zorbel::bench::WordSets;

constexpr std::size_t kWords = 25000;

// Built on the first call and kept for the process. main asks for the sizes before the runs, so
// loading both dictionaries to draw the words falls outside the timed loops.
const WordSets& Sets() {
    static const WordSets sets = zorbel::bench::MakeWordSets(kWords);
    return sets;
}

// One loaded dictionary shared by the hit and miss runs. It is held through a pointer that is
// never deleted, so no destructor runs for it at exit.
zorbel::WordDictionary& Ours() {
    static zorbel::WordDictionary* d = [] {
        auto* dict = new zorbel::WordDictionary(zorbel::bench::OurDictionaryPath());
        dict->Initialize();
        return dict;
    }();
    return *d;
}

Hunspell& Peer() {
    static Hunspell* h = new Hunspell(zorbel::bench::HunspellAffPath().c_str(), zorbel::bench::HunspellDicPath().c_str());
    return *h;
}

void Load_Ours(benchmark::State& state) {
    // Read before the loop, so the environment lookup is not timed. The loop itself times
    // construction, Initialize and destruction, as Load_Hunspell does for its peer.
    const std::string path = zorbel::bench::OurDictionaryPath();
    for (auto _ : state) {
        zorbel::WordDictionary d(path);
        d.Initialize();
        benchmark::DoNotOptimize(d.BaseWords().Count());
    }
}

void Load_Hunspell(benchmark::State& state) {
    const std::string aff = zorbel::bench::HunspellAffPath(), dic = zorbel::bench::HunspellDicPath();
    for (auto _ : state) {
        Hunspell h(aff.c_str(), dic.c_str());
        benchmark::DoNotOptimize(&h);
    }
}

// Time per word: one iteration answers one word, walking the set round.
template <class Ask>
void Lookups(benchmark::State& state, const std::vector<std::string>& words, Ask ask) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ask(words[i]));
        // Wraps by comparison, sparing the timed loop a division: with three words i runs 0, 1, 2,
        // 0. The set must not be empty, as words[0] is read before this test.
        if (++i == words.size()) i = 0;
    }
    state.counters["words"] = static_cast<double>(words.size());
}

void Hits_Ours(benchmark::State& s) { Lookups(s, Sets().accepted, [](const std::string& w) { return Ours().Contains(w); }); }
void Hits_Hunspell(benchmark::State& s) { Lookups(s, Sets().accepted, [](const std::string& w) { return Peer().spell(w); }); }
void Misses_Ours(benchmark::State& s) { Lookups(s, Sets().rejected, [](const std::string& w) { return Ours().Contains(w); }); }
void Misses_Hunspell(benchmark::State& s) { Lookups(s, Sets().rejected, [](const std::string& w) { return Peer().spell(w); }); }

BENCHMARK(Load_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Load_Hunspell)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Hits_Ours)->Unit(benchmark::kNanosecond)->MinTime(1.0);
BENCHMARK(Hits_Hunspell)->Unit(benchmark::kNanosecond)->MinTime(1.0);
BENCHMARK(Misses_Ours)->Unit(benchmark::kNanosecond)->MinTime(1.0);
BENCHMARK(Misses_Hunspell)->Unit(benchmark::kNanosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    zorbel::Log::SetMinimumLevel(zorbel::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("word sets: %zu accepted, %zu rejected by hunspell\n", Sets().accepted.size(), Sets().rejected.size());
    // Loads both dictionaries now; otherwise the first lookup benchmark on each side would pay for
    // the load inside its timed loop.
    Ours();
    Peer();
    zorbel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Pair {
        const char* what;
        const char* ours;
        const char* peer;
        double target;
    };
    // The names must match the benchmark functions exactly, since RatioReporter files its times
    // under them; a misspelt one would drop its row without a message.
    const Pair pairs[] = {{"load", "Load_Ours", "Load_Hunspell", 0.5},
                          {"contains, hits", "Hits_Ours", "Hits_Hunspell", 0.5},
                          {"contains, misses", "Misses_Ours", "Misses_Hunspell", 0.5}};
    std::printf("\nratio ours/hunspell (target):\n");
    for (const Pair& p : pairs) {
        auto a = reporter.nanos.find(p.ours), b = reporter.nanos.find(p.peer);
        // A run left out, for instance by --benchmark_filter, has no time, so its pair is skipped.
        if (a == reporter.nanos.end() || b == reporter.nanos.end()) continue;
        // Below 1 means ours is faster: 300 ns against 1000 ns gives 0.300, printed as 0.300 us vs
        // 1.000 us and met under the 0.5 target.
        const double ratio = a->second / b->second;
        std::printf("  %-18s %8.3f us vs %8.3f us  ratio %.3f (<= %.1f) %s\n", p.what, a->second / 1e3,
                    b->second / 1e3, ratio, p.target, ratio <= p.target ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
