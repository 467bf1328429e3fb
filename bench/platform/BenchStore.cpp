// What one Save costs: the store's own (rollback journal, synchronous=EXTRA, so the
// journal's removal is synced into the folder too) against the same transaction on
// the same disk with synchronous=FULL, the setting the store used before. Both write
// the two rows a level's end writes. The files live beside the build, on the disk the
// game would use, not in a memory file system where a sync costs nothing.
#include "platform/core/Log.hpp"
#include "platform/store/SqliteStore.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {
namespace {

// Mean wall time of one Save in ms, as the reporter saw it.
double storeMs = 0;
double peerMs = 0;

std::filesystem::path Scratch(const char* name) {
    const auto folder = std::filesystem::current_path() / ("zorbel-bench-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / name;
}

void BM_StoreSaveExtra(benchmark::State& state) {
    const auto path = Scratch("extra.db");
    SqliteStore store(path);
    int level = 1;
    for (auto _ : state) {
        store.SetInt("currentLevel", ++level);
        store.SetInt("inGameCurrency", level * 10);
        if (!store.Save()) throw std::runtime_error("Save failed");
    }
    std::filesystem::remove_all(path.parent_path());
}

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

void BM_PeerSaveFull(benchmark::State& state) {
    const auto path = Scratch("full.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    Exec(db, "PRAGMA journal_mode=DELETE");
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert, nullptr);
    int level = 1;
    for (auto _ : state) {
        ++level;
        Exec(db, "BEGIN IMMEDIATE");
        for (const auto& [key, value] : {std::pair{"currentLevel", level}, std::pair{"inGameCurrency", level * 10}}) {
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, value);
            if (sqlite3_step(upsert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
            sqlite3_reset(upsert);
        }
        Exec(db, "COMMIT");
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(path.parent_path());
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the mean stands for them; the other aggregates are no Save's time.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
            const double perSave = run.GetAdjustedRealTime();  // in the benchmark's unit, ms
            if (run.benchmark_name().find("StoreSaveExtra") != std::string::npos) storeMs = perSave;
            if (run.benchmark_name().find("PeerSaveFull") != std::string::npos) peerMs = perSave;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace zorbel

BENCHMARK(zorbel::BM_StoreSaveExtra)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(zorbel::BM_PeerSaveFull)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

int main(int argc, char** argv) {
    zorbel::Log::SetMinimumLevel(zorbel::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    zorbel::Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (zorbel::storeMs > 0 && zorbel::peerMs > 0)
        std::printf("Save: store (EXTRA) %.3f ms vs the same transaction at FULL %.3f ms  ratio %.2f\n",
                    zorbel::storeMs, zorbel::peerMs, zorbel::storeMs / zorbel::peerMs);
    return 0;
}
