#pragma once
// The main of every bench program. A figure measured without its inputs is a wrong figure, not a
// smaller one: a program that draws the game's pictures refuses to start without the generated
// assets, and any benchmark that stopped with an error makes the program exit non-zero.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AssetsCheck.h"
#include "engine/core/Engine.h"
#include "engine/resources/AssetsFolder.h"

namespace pp_bench {

enum class Needs { Nothing, Assets };

// Passes each run on to the console and remembers whether any ended in an error.
class ErrorNoting : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    ErrorNoting() : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) failed = true;
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
};

inline int Main(int argc, char** argv, Needs needs) {
    if (needs == Needs::Assets) {
        if (const std::string problem = app::AssetsCheck::Problem(engine::AssetsFolder::Path()); !problem.empty()) {
            std::fprintf(stderr, "%s: %s; build the release preset, which generates them, and run it from there\n",
                         argc > 0 ? argv[0] : "bench", problem.c_str());
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    ErrorNoting reporter;
    engine::Engine::Start();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed) {
        std::fprintf(stderr, "%s: a benchmark stopped with an error; its figures are not valid\n",
                     argc > 0 ? argv[0] : "bench");
        return 1;
    }
    return 0;
}

}  // namespace pp_bench

#define PP_BENCHMARK_MAIN(needs) \
    int main(int argc, char** argv) { return pp_bench::Main(argc, argv, pp_bench::Needs::needs); }
