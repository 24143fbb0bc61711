// The widget gallery's cost: building the scene (six pages, about 45 running widgets), one frame
// of their updates, and one frame updated and drawn by the software renderer as headless runs draw.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "app/dev/scenes/GalleryScene.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/store/DataFolder.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A throw-away settings folder, set before the engine starts.
struct Settings {
    TempFolder data;
    Settings() {
        Log::SetStderrLevel(LogLevel::Warning);
        DataFolder::SetOverride(data.Path());
    }
    ~Settings() { DataFolder::ClearOverride(); }
};

// Fonts, decoders and a throw-away settings folder for one benchmark.
struct Setup : Settings, engine::sdl::OffscreenGraphics {
    Setup() {
        if (ok()) app::GalleryScene::Register();
    }
};

void Open(FixedStepDriver& driver, int page) {
    app::GalleryScene::startPage = page;
    SceneManager::LoadScene(app::GalleryScene::kName);
    driver.RunFrames(2);
}

void BM_GalleryBuild(benchmark::State& state) {
    Setup setup;
    if (!setup.ok()) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    Open(driver, 0);  // textures, atlases and tables loaded once
    for (auto _ : state) Open(driver, 0);
}
BENCHMARK(BM_GalleryBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GalleryUpdate(benchmark::State& state) {
    Setup setup;
    if (!setup.ok()) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    Open(driver, 0);
    driver.RunFor(2);
    for (auto _ : state) driver.RunFrames(1);
}
BENCHMARK(BM_GalleryUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GalleryDrawnFrame(benchmark::State& state) {
    Setup setup;
    if (!setup.ok()) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    Open(driver, static_cast<int>(state.range(0)));
    auto out = sdl::SdlRenderer::Offscreen(720, 1280);
    CanvasRenderer canvas;
    driver.RunFor(2);
    canvas.DrawFrame(*out, Color::black());
    out->EndFrame();
    for (auto _ : state) {
        driver.RunFrames(1);
        canvas.DrawFrame(*out, Color::black());
        out->EndFrame();
    }
    out.reset();
}
BENCHMARK(BM_GalleryDrawnFrame)
    ->DenseRange(0, app::GalleryScene::kPages - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
