// The editor's figures panel on a full 10x16 board: one frame's slice of work (the panel's
// budget, plus the match it was in when the budget ran out), and one match of the board model on
// its own, the most a slice can run over. Both must stay under 4 ms here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "play/editor/BoardFigures.h"
#include "play/editor/EditFiguresPanel.h"

namespace {

const std::string kFull = "10x16:" + std::string(160, '1');

void Slices(benchmark::State& state, std::chrono::microseconds budget) {
    BoardFigures figures;
    figures.Start(kFull, "down", 12);
    double worst = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        if (figures.Step(budget)) figures.Start(kFull, "down", 12);
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    state.counters["worst_ms"] = worst;
}

void BM_PanelSlice_Full10x16(benchmark::State& state) { Slices(state, EditFiguresPanel::kSliceBudget); }
BENCHMARK(BM_PanelSlice_Full10x16)->Unit(benchmark::kMillisecond);

void BM_OneMatch_Full10x16(benchmark::State& state) { Slices(state, std::chrono::microseconds(0)); }
BENCHMARK(BM_OneMatch_Full10x16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
