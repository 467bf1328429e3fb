#pragma once
// Google Benchmark's console output, and each benchmark's time per iteration
// kept by name, so that a program can print ours against the peer's after the
// runs, each beside its target.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zorbel::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                nanos[r.run_name.function_name] = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
    }
    /// Nanoseconds an iteration, by the benchmark's function name.
    std::map<std::string, double> nanos;
};

}  // namespace zorbel::bench
