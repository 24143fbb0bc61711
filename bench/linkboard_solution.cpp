// CheckSolution on freshly dealt full 10x16 boards with 28 ids, and the worst cases: a board with a
// single tile, or a full one where every id is distinct, which run all 1000 reshuffles and write
// each note to the game's log (file sink).
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/log/CoreLog.h"
#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/LinkBoard.h"

namespace {

using LinkSystem::LinkBoard;

// Dealt boards to cycle through: one board's first linkable pair may sit at the very start.
std::vector<std::unique_ptr<LinkBoard>>& FullBoards() {
    static std::vector<std::unique_ptr<LinkBoard>> boards = [] {
        NxaUtils::PlatformRandom::SetSeed(99);
        NxaUtils::MyRandom::SetSeed(99);
        std::vector<std::unique_ptr<LinkBoard>> made;
        for (int i = 0; i < 64; ++i) {
            made.push_back(std::make_unique<LinkBoard>());
            made.back()->Init("10x16:" + std::string(160, '1'), 28, {1, 1}, {0, 0});
            made.back()->SetupBoardCommand("");
        }
        return made;
    }();
    return boards;
}

void BM_CheckSolution_FullBoard(benchmark::State& state) {
    auto& boards = FullBoards();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(boards[i++ & 63]->CheckSolution());
}
BENCHMARK(BM_CheckSolution_FullBoard);

// As in the board's refresh after a match: a script step (here an empty script) drops the cached
// occupancy, so the check rebuilds it first.
void BM_ScriptStepThenCheckSolution_FullBoard(benchmark::State& state) {
    auto& boards = FullBoards();
    std::size_t i = 0;
    for (auto _ : state) {
        LinkBoard& board = *boards[i++ & 63];
        benchmark::DoNotOptimize(board.CheckMoveCommand());
        benchmark::DoNotOptimize(board.CheckSolution());
    }
}
BENCHMARK(BM_ScriptStepThenCheckSolution_FullBoard);

void BM_ScriptStepOnly(benchmark::State& state) {
    auto& boards = FullBoards();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(boards[i++ & 63]->CheckMoveCommand());
}
BENCHMARK(BM_ScriptStepOnly);

// The core's log routed into the game's log, which writes every line to a file and flushes it.
class GameLogSink {
public:
    GameLogSink() : folder_(std::filesystem::temp_directory_path() / ("pairpath-bench-" + std::to_string(getpid()))) {
        engine::Log::SetFileFolder(folder_);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        previous_ = NxaUtils::CoreLog::SetSink([](NxaUtils::CoreLog::Level level, std::string_view text) {
            engine::Log::Write(level == NxaUtils::CoreLog::Level::Error     ? engine::LogLevel::Error
                               : level == NxaUtils::CoreLog::Level::Warning ? engine::LogLevel::Warning
                                                                            : engine::LogLevel::Info,
                               text);
        });
    }
    ~GameLogSink() {
        NxaUtils::CoreLog::SetSink(std::move(previous_));
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::uintmax_t bytesWritten() const {
        std::error_code ignored;
        return std::filesystem::file_size(engine::Log::filePath(), ignored);
    }

private:
    std::filesystem::path folder_;
    NxaUtils::CoreLog::Sink previous_;
};

void BM_CheckSolution_SingleTile(benchmark::State& state) {
    GameLogSink sink;
    NxaUtils::MyRandom::SetSeed(5);
    LinkBoard board;
    board.InitLayout("10x16:1", {1, 1}, {0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(board.CheckSolution());
    state.counters["logBytesPerCheck"] =
        static_cast<double>(sink.bytesWritten()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckSolution_SingleTile)->Unit(benchmark::kMillisecond);

// The other worst case, reached only through the API: a full board where no id occurs twice, so
// every attempt compares all pairs of ids and reshuffles the whole grid.
void BM_CheckSolution_AllIdsDistinct(benchmark::State& state) {
    GameLogSink sink;
    NxaUtils::MyRandom::SetSeed(5);
    LinkBoard board;
    board.InitLayout("10x16:" + std::string(160, '1'), {1, 1}, {0, 0});
    int id = 0;
    board.Walk([&id](LinkSystem::ILinkSlot* slot, int, int) { slot->SetMatchId(id++); }, false);
    for (auto _ : state) benchmark::DoNotOptimize(board.CheckSolution());
    state.counters["logBytesPerCheck"] =
        static_cast<double>(sink.bytesWritten()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckSolution_AllIdsDistinct)->Unit(benchmark::kMillisecond);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
