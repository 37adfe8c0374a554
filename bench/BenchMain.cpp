// Runs every benchmark, then prints each figure against the baseline of its group measured in the
// same run (benchmarks named "<group>/Baseline"), because these machines are noisy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the usual console output while storing one result per measured run. The ratios are worked
// out only in PrintRatios, after the benchmarks have finished, so a baseline counts wherever it
// ran in the order.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows (mean, median and the like under repetitions) and failed runs are
            // left out, so neither can become a figure or a baseline.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                results_.push_back({run.benchmark_name(), run.GetAdjustedRealTime(), run.time_unit});
            }
        }
    }

    void PrintRatios() const {
        std::map<std::string, double> baselines;
        for (const Result& result : results_) {
            const auto slash = result.name.find('/');
            // Only the eight characters after the slash are compared, so argument suffixes still
            // match: "RaceFrame/Baseline/1280/720" is the baseline of "RaceFrame". If a group has
            // several, the last one stored wins.
            if (slash != std::string::npos && result.name.compare(slash + 1, 8, "Baseline") == 0) {
                baselines[result.name.substr(0, slash)] = Nanoseconds(result);
            }
        }
        std::printf("\n%-52s %14s %10s\n", "figure", "time", "x baseline");
        for (const Result& result : results_) {
            const auto slash = result.name.find('/');
            const std::string group = result.name.substr(0, slash);
            const double ns = Nanoseconds(result);
            const auto baseline = baselines.find(group);
            char time[32];
            if (ns >= 1e6) {
                std::snprintf(time, sizeof time, "%.3f ms", ns / 1e6);
            } else if (ns >= 1e4) {
                std::snprintf(time, sizeof time, "%.2f us", ns / 1e3);
            } else {
                std::snprintf(time, sizeof time, "%.1f ns", ns);
            }
            // A group whose baseline was filtered out or failed gets a dash, and a zero baseline
            // never becomes a divisor.
            if (baseline != baselines.end() && baseline->second > 0.0) {
                std::printf("%-52s %14s %10.2f\n", result.name.c_str(), time, ns / baseline->second);
            } else {
                std::printf("%-52s %14s %10s\n", result.name.c_str(), time, "-");
            }
        }
    }

private:
    struct Result {
        std::string name;
        double time;
        benchmark::TimeUnit unit;
    };
    static double Nanoseconds(const Result& result) {
        // The multiplier is units per second, so 2.5 ms gives 2.5 * 1e9 / 1e3 = 2.5e6 ns.
        return result.time * 1e9 / benchmark::GetTimeUnitMultiplier(result.unit);
    }
    std::vector<Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize strips the flags it knows from argv, so whatever remains is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
