// The hitches a player would feel on a full 10x16 board, each as the frame it happens in: the
// level start (GameManager.StartGame, with the frame that follows), the "shuffle" item and the
// "skin" item. Run on the game scene as it loads from the generated assets. Each should stay under
// 4 ms here (a phone is several times slower than this machine).
#include <benchmark/benchmark.h>

#include "BenchMain.h"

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

struct Scene {
    SharedStoreSandbox store;
    std::unique_ptr<HeadlessGame> game;
    engine::FixedStepDriver driver;
    Scene() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        HeadlessGame::ForgetPlay();
        game = std::make_unique<HeadlessGame>(kFullBoardTable);
        game->game().StartGame();
        driver.RunFor(1.0f);
    }
};

template <class Action>
void TimeFrames(benchmark::State& state, Action action) {
    Scene scene;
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
