// Software rendering of the real game scene from the generated assets, drawn offscreen by the SDL
// software renderer as headless runs draw: a level on a full 10x16 board, the home window over it,
// and a window with a dimmed screen behind it. Each iteration is one frame (update + draw).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/DevWindows.h"
#include "app/HeadlessGame.h"
#include "app/scenes/GameScene.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/resources/Resources.h"
#include "play/GameManager.h"
#include "support/SharedStoreSandbox.h"

using namespace engine;

namespace {

const std::string kTable =
    "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,28,,"
    "10x16:" +
    std::string(160, '1');

void RenderFrames(benchmark::State& state, const char* window) {
    Log::SetStderrLevel(LogLevel::Error);
    SDL_Init(SDL_INIT_EVENTS);
    IMG_Init(IMG_INIT_PNG);
    std::string error;
    auto fonts = sdl::TtfFonts::Open(&error);
    if (!fonts) {
        state.SkipWithError(error.c_str());
        return;
    }
    TextMeasurer::Install(std::make_unique<sdl::TtfTextMeasurer>(fonts));
    TextRasterizer::Install(std::make_unique<sdl::TtfTextRasterizer>(fonts));
    {
        SharedStoreSandbox store;
        Resources::ResetShared();
        Resources::Shared().SetDecoders(sdl::SdlImageCodec::WithImages());
        HeadlessGame::ForgetPlay();
        auto game = std::make_unique<HeadlessGame>(kTable);
        game->game().StartGame();
        FixedStepDriver driver;
        driver.RunFor(1.0f);
        if (window) {
            // The same scene built as the game builds it, with its windows: the home window opens.
            GameScene::Register(true);
            SceneManager::LoadScene(GameScene::kName);
            driver.RunFor(1.0f);
            if (std::string(window) != "home" && !app::DevWindows::Open(window)) state.SkipWithError("no such window");
        }
        driver.RunFor(1.5f);  // the window's opening tween is over
        auto out = sdl::SdlRenderer::Offscreen(720, 1280);
        CanvasRenderer canvas;
        for (int i = 0; i < 3; ++i) {  // uploads, label pictures and scaled copies happen once
            canvas.DrawFrame(*out, Color::black());
            out->EndFrame();
        }
        int draws = 0;
        for (auto _ : state) {
            driver.RunFrames(1);
            canvas.DrawFrame(*out, Color::black());
            out->EndFrame();
            draws = out->drawCalls();
        }
        state.counters["draws"] = draws;
        out.reset();
        game.reset();
    }
    Resources::ResetShared();
    TextRasterizer::Install(nullptr);
    TextMeasurer::Install(nullptr);
    SDL_Quit();
}

void BM_RenderLevel_Full10x16(benchmark::State& state) { RenderFrames(state, nullptr); }
BENCHMARK(BM_RenderLevel_Full10x16)->Unit(benchmark::kMillisecond);

void BM_RenderHomeWindow(benchmark::State& state) { RenderFrames(state, "home"); }
BENCHMARK(BM_RenderHomeWindow)->Unit(benchmark::kMillisecond);

void BM_RenderPauseWindow(benchmark::State& state) { RenderFrames(state, "pause"); }
BENCHMARK(BM_RenderPauseWindow)->Unit(benchmark::kMillisecond);

void BM_RenderWheelWindow(benchmark::State& state) { RenderFrames(state, "wheel"); }
BENCHMARK(BM_RenderWheelWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
