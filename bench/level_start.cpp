// The hitches a player would feel on a full 10x16 board, each as the frame it happens in: the
// level start (GameManager.StartGame, with the frame that follows), the "shuffle" item and the
// "skin" item. Run on the game scene as it loads from the generated assets. Each should stay under
// 4 ms here (a phone is several times slower than this machine). BM_LevelStartFrame_Size is the
// level start on full boards from 2x2 to 10x16, to show that its cost grows with the tiles and no
// faster ("cells" is the board's size).
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "app/RunReset.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "FullBoardTable.h"
#include "app/HeadlessGame.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Log.h"
#include "play/BoardManager.h"
#include "play/GameManager.h"
#include "support/SharedStoreSandbox.h"

namespace {

// A one-level table whose board is a full w x h of tiles.
std::string FullTable(int w, int h) {
    const int pairs = std::max(1, std::min(28, w * h / 4));
    return "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1," + std::to_string(pairs) + ",," +
           std::to_string(w) + "x" + std::to_string(h) + ":" + std::string(static_cast<std::size_t>(w * h), '1');
}

struct Scene {
    SharedStoreSandbox store;
    std::unique_ptr<HeadlessGame> game;
    engine::FixedStepDriver driver;
    explicit Scene(const std::string& table = kFullBoardTable) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        app::RunReset();
        game = std::make_unique<HeadlessGame>(table);
        game->game().StartGame();
        driver.RunFor(1.0f);
    }
};

template <class Action>
void TimeFrames(benchmark::State& state, Action action, const std::string& table = kFullBoardTable) {
    Scene scene(table);
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        action(scene);
        scene.driver.RunFrames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        // Settle outside the timed part: tiles glide, old ones are destroyed.
        scene.driver.RunFor(1.0f);
    }
}

void BM_LevelStartFrame_Full10x16(benchmark::State& state) {
    TimeFrames(state, [](Scene& s) { s.game->game().StartGame(); });
}
BENCHMARK(BM_LevelStartFrame_Full10x16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LevelStartFrame_Size(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    TimeFrames(
        state, [](Scene& s) { s.game->game().StartGame(); }, FullTable(w, h));
    state.counters["cells"] = w * h;
}
BENCHMARK(BM_LevelStartFrame_Size)
    ->Args({2, 2})
    ->Args({4, 4})
    ->Args({6, 8})
    ->Args({8, 12})
    ->Args({10, 16})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void BM_ShuffleItemFrame_Full10x16(benchmark::State& state) {
    TimeFrames(state, [](Scene& s) { s.game->board().OnUseItem("shuffle"); });
}
BENCHMARK(BM_ShuffleItemFrame_Full10x16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SkinItemFrame_Full10x16(benchmark::State& state) {
    TimeFrames(state, [](Scene& s) { s.game->board().OnUseItem("skin"); });
}
BENCHMARK(BM_SkinItemFrame_Full10x16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
