// "Did you mean ...?" against hunspell's own suggest in one run: both answer
// the same 2,000 slips of common words. Printed after the runs: the time
// ratio ours / hunspell beside its target, and how often hunspell's first
// suggestion is among our first three, beside its target.
#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.hpp"
#include "WordSets.hpp"
#include "platform/core/Log.hpp"
#include "words/WordDictionary.hpp"
#include "words/WordList.hpp"

namespace {

constexpr std::size_t kNearMisses = 2000;
constexpr std::size_t kShown = 3;  // as many as the game shows after a turn

const std::vector<std::string>& NearMisses() {
    static const std::vector<std::string> words = zorbel::bench::MakeNearMisses(kNearMisses);
    return words;
}

// The dictionary as the game holds it: with the common-word list that ranks suggestions.
struct Ours {
    Ours() : list(zorbel::bench::OurWordListPath()), dictionary(zorbel::bench::OurDictionaryPath()) {
        list.Initialize();
        dictionary.Initialize();
        dictionary.SetCommonWordList(&list);
    }
    zorbel::WordList list;
    zorbel::WordDictionary dictionary;
};

Ours& Warm() {
    static Ours* ours = [] {
        auto* o = new Ours;
        o->dictionary.Suggest("recieve", kShown);  // builds what the first call builds
        return o;
    }();
    return *ours;
}

Hunspell& Peer() {
    static Hunspell* h =
        new Hunspell(zorbel::bench::HunspellAffPath().c_str(), zorbel::bench::HunspellDicPath().c_str());
    return *h;
}

// hunspell's answers from its timed run, for the agreement figure.
std::map<std::string, std::vector<std::string>>& PeerAnswers() {
    static std::map<std::string, std::vector<std::string>> answers;
    return answers;
}

// One iteration answers every slip once.
void Suggest_Ours(benchmark::State& state) {
    Ours& ours = Warm();
    for (auto _ : state)
        for (const std::string& w : NearMisses()) benchmark::DoNotOptimize(ours.dictionary.Suggest(w, kShown));
    state.counters["words"] = static_cast<double>(NearMisses().size());
}

void Suggest_Hunspell(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& w : NearMisses()) PeerAnswers()[w] = Peer().suggest(w);
    state.counters["words"] = static_cast<double>(NearMisses().size());
}

// What the first call after a load costs: it sorts the base words by sound.
void SuggestFirstCall_Ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ours = std::make_unique<Ours>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ours->dictionary.Suggest("recieve", kShown));
    }
}

BENCHMARK(Suggest_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Suggest_Hunspell)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SuggestFirstCall_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);


// A word our dictionary cannot hold: it keeps words of the letters a to z only.
bool OutsideOurWords(const std::string& w) {
    return !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void PrintAgreement() {
    Ours& ours = Warm();
    std::size_t asked = 0, among = 0, first = 0, unreachable = 0, none = 0;
    for (const std::string& w : NearMisses()) {
        const auto it = PeerAnswers().find(w);
        if (it == PeerAnswers().end() || it->second.empty()) {
            ++none;
            continue;
        }
        ++asked;
        const std::string& theirs = it->second.front();
        const std::vector<std::string> mine = ours.dictionary.Suggest(w, kShown);
        among += std::find(mine.begin(), mine.end(), theirs) != mine.end();
        first += !mine.empty() && mine.front() == theirs;
        unreachable += OutsideOurWords(theirs);
    }
    const double share = asked ? 100.0 * static_cast<double>(among) / static_cast<double>(asked) : 0;
    std::printf("  hunspell's first suggestion among our first three: %.1f%% of %zu (>= 85%%) %s\n", share, asked,
                share >= 85.0 ? "met" : "MISSED");
    std::printf("    ours first too: %.1f%%; hunspell's first is no word of a-z, which ours cannot hold: %zu; "
                "hunspell suggested nothing: %zu\n",
                asked ? 100.0 * static_cast<double>(first) / static_cast<double>(asked) : 0, unreachable, none);
}

}  // namespace

int main(int argc, char** argv) {
    zorbel::Log::SetMinimumLevel(zorbel::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("near misses: %zu slips of common words, unknown to hunspell and to ours\n", NearMisses().size());
    Warm();
    Peer();
    zorbel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio ours/hunspell (target):\n");
    auto a = reporter.nanos.find("Suggest_Ours"), b = reporter.nanos.find("Suggest_Hunspell");
    if (a != reporter.nanos.end() && b != reporter.nanos.end()) {
        const double ratio = a->second / b->second;
        const double words = static_cast<double>(NearMisses().size());
        std::printf("  %-18s %8.3f us vs %8.3f us a word  ratio %.3f (<= 0.2) %s\n", "suggest", a->second / 1e3 / words,
                    b->second / 1e3 / words, ratio, ratio <= 0.2 ? "met" : "MISSED");
    }
    if (!PeerAnswers().empty()) PrintAgreement();
    benchmark::Shutdown();
    return 0;
}
