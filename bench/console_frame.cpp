// The developer console's cost per frame at 720 x 1280: the ImGui frame (2,000 listed lines, one
// new each frame, so the list is copied every frame) and its drawing by the SDL software renderer
// over a cleared frame, as headless runs draw; closed, it should cost nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "engine/console/DevConsole.h"
#include "engine/console/imgui/ImGuiConsole.h"
#include "engine/console/sdl/SdlConsoleDrawer.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/media/sdl/FontLocator.h"
#include "engine/media/sdl/SdlRenderer.h"

using namespace engine;

namespace {

void BM_ConsoleFrame(benchmark::State& state) {
    const bool open = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    SDL_Init(SDL_INIT_EVENTS);
    Engine::Reset();
    Log::SetStderrLevel(LogLevel::Error);
    auto out = sdl::SdlRenderer::Offscreen(720, 1280);
    const auto font = sdl::FontLocator::Find(sdl::FontLocator::TextFont());
    {
        DevConsole console;
        ImGuiConsole view(console, font ? font->string() : std::string());
        view.SetViewport(out->viewport());
        view.SetDrawer(std::make_unique<sdl::SdlConsoleDrawer>(out->sdlRenderer()));
        for (int i = 0; i < 2000; ++i)
            Log::Write(i % 7 == 0 ? LogLevel::Warning : LogLevel::Info,
                       "line " + std::to_string(i) + ": 关卡 level started, 红包 opened, money 12.80");
        console.SetOpen(open);
        FrameLoop::RunFrame(1.0f / 60);
        int n = 0;
        for (auto _ : state) {
            Log::Info("frame {}", ++n);
            FrameLoop::RunFrame(1.0f / 60);
            if (draw) {
                out->BeginFrame(Color::black());
                view.Draw();
                out->EndFrame();
            }
        }
        state.counters["window_px"] = view.windowArea().width * view.windowArea().height;
        state.counters["lines"] = static_cast<double>(console.log().Lines().size());
    }
    Log::SetStderrLevel(LogLevel::Info);
    out.reset();
    Engine::Reset();
    SDL_Quit();
}
BENCHMARK(BM_ConsoleFrame)
    ->ArgNames({"open", "draw"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
