// pairpath-level simulate in-process, as the tool runs it: the whole level table, and tables of 25,
// 200 and 1,000 levels that repeat one mix of 25 of its rows (every fifth, small boards and big),
// so the time per level shows whether a long run slows down as it goes ("ms_per_level" should not
// grow with the count). Seeded, output discarded; "ms_per_level" is CPU time.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/AssetsFolder.h"
#include "level/LevelSimulator.h"

namespace {

std::string TableText() {
    std::ifstream in(engine::AssetsFolder::Path() / "config" / "levels.csv");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table's first two lines (names, types), then `levels` rows cycling through every fifth of its
// own, renumbered.
std::string Repeated(const std::string& table, int levels) {
    std::istringstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string out = lines.at(0) + "\n" + lines.at(1) + "\n";
    const int rows = static_cast<int>(lines.size()) - 2, mix = (rows + 4) / 5;
    for (int i = 0; i < levels; ++i) {
        const std::string& row = lines[static_cast<std::size_t>(2 + (i % mix) * 5)];
        const auto second = row.find(',', row.find(',') + 1);
        out += std::to_string(i) + "," + std::to_string(i + 1) + row.substr(second) + "\n";
    }
    return out;
}

void Simulate(benchmark::State& state, const std::string& table) {
    LevelSimulator::Options options;
    options.seed = 7;
    std::size_t levels = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const std::clock_t began = std::clock();
        const auto results = LevelSimulator::Run(table, options, out, err);
        cpuMs += 1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
        levels = results.size();
        if (levels == 0) state.SkipWithError(("nothing played: " + err.str()).c_str());
    }
    state.counters["levels"] = static_cast<double>(levels);
    if (levels > 0)
        state.counters["ms_per_level"] = cpuMs / static_cast<double>(state.iterations()) / static_cast<double>(levels);
}

void BM_SimulateWholeTable(benchmark::State& state) { Simulate(state, TableText()); }
BENCHMARK(BM_SimulateWholeTable)->Unit(benchmark::kMillisecond);

void BM_SimulateLevels(benchmark::State& state) {
    Simulate(state, Repeated(TableText(), static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SimulateLevels)->Arg(25)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
