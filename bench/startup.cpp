// Start-up as a player meets it. BM_StartToFirstScreenshot: the game process from exec to the
// first frame written with --headless --screenshot F --at 0 (wall time per start; "cpu_ms" is
// user + system time of the child). BM_LoaderToGame: the loader scene and the switch to "Game"
// in-process, drawn offscreen every frame as the game draws: "loader_first_ms" is the longer of
// its first two frames (build, Start), "loader_worst_ms" the longest loader frame after those,
// "game_first_ms" the frame the game scene is built and first drawn in (the iteration time),
// "game_second_ms" the one after (its Start);
// "loader_worst_work_ms" the most a loader frame spent beside its draw, "loader_over_4ms" how
// many loader frames spent more than 4 ms beside it, "loader_worst_at" the worst frame's number.
// BM_SceneFirstFrames/S/B: the developer scene World (S 0) or Gallery (1) reached from an empty
// one, drawn every frame: "first_ms" is the longest of the frame it is built in and the two after
// (its Start, its first draw), "loading_worst_ms" the longest frame while its background load
// runs, and the iteration time the larger of the two. B 0 is the old way, LoadScene: everything
// decoded and uploaded in the switch; B 1 LoadSceneAsync, as the test scene's buttons now do.
// L 0 makes every drawn label's picture, in sight or not, as the renderer once did; L 1 only those
// in sight (the Gallery's pages beside the one shown wait). "labels_made" counts the label
// pictures made in the first frames.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include "BenchMain.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/RunReset.h"
#include "app/dev/scenes/GalleryScene.h"
#include "app/dev/scenes/WorldScene.h"
#include "app/scenes/GameScene.h"
#include "app/templates/LoaderScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "support/SharedStoreSandbox.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ChildCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the program and waits; false when it could not start or did not exit with 0.
bool RunQuietly(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstScreenshot(benchmark::State& state) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "pairpath";
    TempFolder folder;
    const std::vector<std::string> args{
        game.string(), "--headless", "--screenshot", (folder.Path() / "first.png").string(),
        "--at",        "0",          "--data-dir",   (folder.Path() / "data").string()};
    if (!RunQuietly(args)) {  // once untimed: files, caches
        state.SkipWithError(("cannot run " + game.string()).c_str());
        return;
    }
    const double cpuBefore = ChildCpuSeconds();
    for (auto _ : state) {
        const auto began = Clock::now();
        if (!RunQuietly(args)) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
    state.counters["cpu_ms"] = (ChildCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The game's engine in-process on a headless platform, every frame drawn offscreen as the game
// draws it (`drawMs` the last draw's time); all torn down after.
struct OffscreenGame {
    SharedStoreSandbox store;
    engine::sdl::OffscreenGraphics sdl;
    engine::CanvasRenderer canvas;
    double drawMs = 0;
    std::optional<engine::ScopedHook> draw;

    OffscreenGame() {
        app::RunReset();
        engine::Platform::Install(std::make_unique<engine::HeadlessPlatform>());
        engine::AudioBackend::Install(nullptr);
        engine::Renderer::Install(engine::sdl::SdlRenderer::Offscreen(720, 1280));
        draw.emplace(engine::FramePhase::Render, [this] {
            const auto began = Clock::now();
            canvas.DrawFrame(engine::Renderer::Current(), engine::Color::black());
            engine::Renderer::Current().EndFrame();
            drawMs = Ms(Clock::now() - began);
        });
    }
    ~OffscreenGame() {
        app::RunReset();
        engine::Renderer::Install(nullptr);
        engine::Platform::Install(nullptr);
    }
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;
};

struct LoaderRun {
    double loaderFirst = 0, loaderWorst = 0, loaderWorstWork = 0, gameFirst = 0, gameSecond = 0;
    int loaderFrames = 0, loaderWorstAt = 0, loaderOver4 = 0;
};

LoaderRun RunLoaderToGame() {
    LoaderRun run;
    OffscreenGame game;
    const double& drawMs = game.drawMs;
    NxaNative::Compliance::AntiAddictionUIKit::Reset();
    engine::SettingsStore::Shared().SetInt("agree", 1);  // a second run: no consent window
    GameScene::Register();
    templates::LoaderScene::Register();
    engine::SceneManager::LoadScene(templates::LoaderScene::kName);
    int gameFrame = -1;
    auto hook = engine::SceneManager::sceneLoaded().Connect([&gameFrame, &run](engine::Scene& s) {
        if (s.name() == GameScene::kName) gameFrame = run.loaderFrames;
    });
    engine::FixedStepDriver driver;
    for (int frame = 0; frame < 600; ++frame) {
        const auto began = Clock::now();
        driver.RunFrames(1);
        const double ms = Ms(Clock::now() - began);
        if (gameFrame < 0) {
            if (frame < 2) run.loaderFirst = std::max(run.loaderFirst, ms);
            if (frame >= 2 && ms > run.loaderWorst) run.loaderWorst = ms, run.loaderWorstAt = frame;
            if (frame >= 2) run.loaderWorstWork = std::max(run.loaderWorstWork, ms - drawMs);
            if (frame >= 2 && ms - drawMs > 4.0) ++run.loaderOver4;
            ++run.loaderFrames;
        } else if (frame == gameFrame) {
            run.gameFirst = ms;
        } else {
            run.gameSecond = ms;
            break;
        }
    }
    engine::SceneManager::sceneLoaded().Disconnect(hook);
    return run;
}

void BM_LoaderToGame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    LoaderRun sum;
    for (auto _ : state) {
        const LoaderRun run = RunLoaderToGame();
        if (run.gameFirst <= 0) {
            state.SkipWithError("the game scene was not reached");
            return;
        }
        state.SetIterationTime(run.gameFirst / 1000.0);
        sum.loaderFirst += run.loaderFirst, sum.loaderWorst += run.loaderWorst,
            sum.loaderWorstWork += run.loaderWorstWork, sum.gameFirst += run.gameFirst,
            sum.gameSecond += run.gameSecond;
        sum.loaderFrames += run.loaderFrames;
        sum.loaderWorstAt += run.loaderWorstAt;
        sum.loaderOver4 += run.loaderOver4;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["loader_first_ms"] = sum.loaderFirst / n;
    state.counters["loader_worst_ms"] = sum.loaderWorst / n;
    state.counters["loader_worst_work_ms"] = sum.loaderWorstWork / n;
    state.counters["game_first_ms"] = sum.gameFirst / n;
    state.counters["game_second_ms"] = sum.gameSecond / n;
    state.counters["loader_frames"] = sum.loaderFrames / n;
    state.counters["loader_worst_at"] = sum.loaderWorstAt / n;
    state.counters["loader_over_4ms"] = sum.loaderOver4 / n;
}
BENCHMARK(BM_LoaderToGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

struct SceneRun {
    double first = 0, loadingWorst = 0;
    int loadingFrames = 0, labelsMade = 0;
};

SceneRun RunToScene(const std::string& name, bool background, bool labelsOutOfSight) {
    SceneRun run;
    OffscreenGame game;
    game.canvas.SetMakeLabelsOutOfSight(labelsOutOfSight);
    engine::SettingsStore::Shared();  // open, as the game's is from its start
    WorldScene::Register();
    app::GalleryScene::Register();
    engine::FixedStepDriver driver;
    driver.RunFrames(2);  // the empty scene
    int builtAt = -1, frame = 0, labelsBefore = game.canvas.labelsRasterized();
    auto hook = engine::SceneManager::sceneLoaded().Connect([&](engine::Scene& s) {
        if (s.name() == name) builtAt = frame;
    });
    if (background)
        engine::SceneManager::LoadSceneAsync(name);
    else
        engine::SceneManager::LoadScene(name);
    for (; frame < 1200; ++frame) {
        const auto began = Clock::now();
        driver.RunFrames(1);
        const double ms = Ms(Clock::now() - began);
        if (builtAt < 0) {
            run.loadingWorst = std::max(run.loadingWorst, ms);
            ++run.loadingFrames;
            labelsBefore = game.canvas.labelsRasterized();
        } else if (frame <= builtAt + 2) {
            run.first = std::max(run.first, ms);
        } else {
            break;
        }
    }
    run.labelsMade = game.canvas.labelsRasterized() - labelsBefore;
    engine::SceneManager::sceneLoaded().Disconnect(hook);
    if (builtAt < 0) run.first = 0;
    return run;
}

void BM_SceneFirstFrames(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const std::string name = state.range(0) == 0 ? WorldScene::kName : app::GalleryScene::kName;
    SceneRun sum;
    for (auto _ : state) {
        const SceneRun run = RunToScene(name, state.range(1) != 0, state.range(2) == 0);
        if (run.first <= 0) {
            state.SkipWithError(("the scene " + name + " was not reached").c_str());
            return;
        }
        state.SetIterationTime(std::max(run.first, run.loadingWorst) / 1000.0);
        sum.first += run.first, sum.loadingWorst += run.loadingWorst, sum.loadingFrames += run.loadingFrames;
        sum.labelsMade += run.labelsMade;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = sum.first / n;
    state.counters["loading_worst_ms"] = sum.loadingWorst / n;
    state.counters["loading_frames"] = sum.loadingFrames / n;
    state.counters["labels_made"] = sum.labelsMade / n;
}
BENCHMARK(BM_SceneFirstFrames)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"scene", "background", "labels"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
