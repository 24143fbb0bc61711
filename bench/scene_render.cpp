// Software rendering of the real game scene from the generated assets, drawn offscreen by the SDL
// software renderer as headless runs draw: a level on a full 10x16 board, the home window over it,
// and a window with a dimmed screen behind it (also the wheel spinning); each iteration is one frame
// (update + draw). Last, direct draws of a picture turning and one growing, a new angle or size a
// frame, and of one window closing as the next opens.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "app/RunReset.h"

#include <cmath>
#include <memory>
#include <string>

#include "FullBoardTable.h"
#include "app/HeadlessGame.h"
#include "app/dev/DevWindows.h"
#include "app/scenes/GameScene.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "play/GameManager.h"
#include "support/SharedStoreSandbox.h"

using namespace engine;

namespace {

void RenderFrames(benchmark::State& state, const char* window) {
    Log::SetStderrLevel(LogLevel::Error);
    {
        SharedStoreSandbox store;
        engine::sdl::OffscreenGraphics sdl;
        if (!sdl.ok()) {
            state.SkipWithError("no font");
            return;
        }
        app::RunReset();
        auto game = std::make_unique<HeadlessGame>(kFullBoardTable);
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
}

void BM_RenderLevel_Full10x16(benchmark::State& state) { RenderFrames(state, nullptr); }
BENCHMARK(BM_RenderLevel_Full10x16)->Unit(benchmark::kMillisecond);

void BM_RenderHomeWindow(benchmark::State& state) { RenderFrames(state, "home"); }
BENCHMARK(BM_RenderHomeWindow)->Unit(benchmark::kMillisecond);

void BM_RenderPauseWindow(benchmark::State& state) { RenderFrames(state, "pause"); }
BENCHMARK(BM_RenderPauseWindow)->Unit(benchmark::kMillisecond);

void BM_RenderWheelWindow(benchmark::State& state) { RenderFrames(state, "wheel"); }
BENCHMARK(BM_RenderWheelWindow)->Unit(benchmark::kMillisecond);

void BM_RenderWheelSpinning(benchmark::State& state) { RenderFrames(state, "wheel-spin"); }
BENCHMARK(BM_RenderWheelSpinning)->Unit(benchmark::kMillisecond);

// A picture with soft, partly clear content, so that blending and sampling both do work.
std::shared_ptr<const Texture> Picture(int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = "picture";
    t->width = width, t->height = height;
    t->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &t->pixels[(static_cast<size_t>(y) * width + x) * 4];
            const int dx = x - width / 2, dy = y - height / 2;
            const bool inside = dx * dx + dy * dy < width * width / 4;
            p[0] = static_cast<unsigned char>(x * 7), p[1] = static_cast<unsigned char>(y * 5);
            p[2] = static_cast<unsigned char>((x ^ y) & 0xFF), p[3] = inside ? 255 : (x + y) % 3 == 0 ? 128 : 0;
        }
    }
    return t;
}

// Direct draws over a full-screen backdrop, one frame each: the wheel's picture turning by a new
// angle every frame, and a window's picture growing to a new size every frame (an opening tween),
// drawn as it is or faded.
void DrawFrames(benchmark::State& state, bool turn, Color tint = Color::white()) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        auto out = sdl::SdlRenderer::Offscreen(720, 1280);
        const auto backdrop = Picture(720, 1280);
        const auto picture = turn ? Picture(559, 560) : Picture(780, 780);
        int frame = 0;
        for (auto _ : state) {
            out->BeginFrame(Color::black());
            out->DrawImage(backdrop, {0, 0, 720, 1280}, Quad::FromRect({0, 0, 720, 1280}), Color::white());
            const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
            if (turn) {
                const float a = 0.037f * static_cast<float>(frame), c = std::cos(a), s = std::sin(a);
                Quad q;
                const float corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
                for (int i = 0; i < 4; ++i)
                    q.corners[i] = {360 + c * corners[i][0] - s * corners[i][1],
                                    640 + s * corners[i][0] + c * corners[i][1]};
                out->DrawImage(picture, {0, 0, w, h}, q, Color::white());
            } else {
                // A new size every frame, as in a tween; sizes come back only after the cache let them go.
                const float k = 0.5f + 0.5f * static_cast<float>((frame * 37) % 1000) / 999.0f;
                out->DrawImage(picture, {0, 0, w, h}, Quad::FromRect({360 - k * w / 2, 640 - k * h / 2, k * w, k * h}),
                               tint);
            }
            out->EndFrame();
            ++frame;
        }
    }
    SDL_Quit();
}

void BM_DrawTurningWheelPicture(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_DrawTurningWheelPicture)->Unit(benchmark::kMillisecond);

void BM_DrawGrowingWindowPicture(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_DrawGrowingWindowPicture)->Unit(benchmark::kMillisecond);

// The same, fading in as it grows (a modulated blend of a new size every frame).
void BM_DrawGrowingFadingWindowPicture(benchmark::State& state) { DrawFrames(state, false, {1, 1, 1, 0.6f}); }
BENCHMARK(BM_DrawGrowingFadingWindowPicture)->Unit(benchmark::kMillisecond);

// One window closing while the next opens, the costliest frames of a level's end: two dimming
// panels over the whole screen (one fading out, one in), the old window's picture and its glow
// shrinking as they fade, the new one's growing; new sizes every frame.
void BM_DrawWindowCrossfade(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    {
        auto out = sdl::SdlRenderer::Offscreen(720, 1280);
        const auto backdrop = Picture(720, 1280);
        auto dim = std::make_shared<Texture>();
        dim->name = "dim";
        dim->width = dim->height = 4;
        dim->pixels.assign(4 * 4 * 4, 255);
        const auto window = Picture(440, 580), glow = Picture(256, 256);
        const Color shade{0.10f, 0.03f, 0.02f, 1};
        auto around = [](float w, float h) { return Quad::FromRect({360 - w / 2, 640 - h / 2, w, h}); };
        int frame = 0;
        for (auto _ : state) {
            const float t = static_cast<float>((frame * 37) % 1000) / 999.0f;  // 0..1, a new value each frame
            out->BeginFrame(Color::black());
            out->DrawImage(backdrop, {0, 0, 720, 1280}, Quad::FromRect({0, 0, 720, 1280}), Color::white());
            out->DrawImage(dim, {0, 0, 4, 4}, around(716, 1276), {shade.r, shade.g, shade.b, 0.7f * (1 - t)});
            out->DrawImage(glow, {0, 0, 256, 256}, around(750 + 30 * t, 750 + 30 * t), {1, 1, 1, 1 - t});
            out->DrawImage(window, {0, 0, 440, 580}, around(440 - 20 * t, 580 - 26 * t), {1, 1, 1, 1 - t});
            out->DrawImage(dim, {0, 0, 4, 4}, around(716, 1276), {shade.r, shade.g, shade.b, 0.7f * t});
            out->DrawImage(glow, {0, 0, 256, 256}, around(480 + 160 * t, 480 + 160 * t), {1, 1, 1, t});
            out->EndFrame();
            ++frame;
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_DrawWindowCrossfade)->Unit(benchmark::kMillisecond);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
