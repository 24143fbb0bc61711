// Software rendering of a full game frame: 720 x 1280, 160 tiles (face + picture), 30 labels and
// 50 moving particles, drawn offscreen by the SDL software renderer as headless runs draw.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/ParticleRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Needs the decoders set on the shared Resources beforehand, since it loads textures and atlases
// at once. Throws if any of the three atlases cannot be loaded, before the backdrop or any tile is
// placed.
void Build() {
    Resources& res = Resources::Shared();
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    Transform* canvas = &root->transform();
    const auto tiles = res.LoadSpriteAtlas("atlas/tile");
    const auto skin = res.LoadSpriteAtlas("atlas/img1");
    const auto ui = res.LoadSpriteAtlas("atlas/ui");
    if (!tiles || !skin || !ui) throw std::runtime_error("generated assets missing: build the release preset first");
    PlaceRect("bg", canvas, {360, 640}, {720, 1280})
        ->gameObject()
        .AddComponent<Image>()
        .SetSprite(Sprite::Whole(res.LoadTexture("bg/bg1"), "bg1"));
    // i % 10 is the column and i / 10 the row: tile 37 is column 7, row 3, placed at x = 30 + 7 *
    // 66 = 492, y = 90 + 3 * 72 = 306.
    for (int i = 0; i < 160; ++i) {  // a 10 x 16 board of 66 x 72 tiles
        RectTransform* t = PlaceRect("tile", canvas, {30.0f + (i % 10) * 66, 90.0f + (i / 10) * 72}, {64, 70});
        t->gameObject().AddComponent<Image>().SetSprite(tiles->GetSprite("face"));
        // The picture is parented to its tile, so its position is relative to the tile, not the
        // canvas. The 28 sprites repeat in order: tile 30 shows sprite "2".
        PlaceRect("pic", t, {32, 38}, {52, 52})
            ->gameObject()
            .AddComponent<Image>()
            .SetSprite(skin->GetSprite(std::to_string(i % 28)));
    }
    // Three columns by ten rows; the last label, i = 29, lands at x = 600, y = 1156.
    for (int i = 0; i < 30; ++i) {
        Text& text = PlaceRect("label", canvas, {120.0f + (i % 3) * 240, 40.0f + (i / 3) * 124}, {220, 40})
                         ->gameObject()
                         .AddComponent<Text>();
        // The number makes every string different, so no two labels can share one rasterized
        // picture.
        text.SetText("第" + std::to_string(i + 1) + "关 <color=#F6C244>红包</color> 🧧");
        text.SetFontSize(26);
    }
    GameObject& effect = PlaceRect("particles", canvas, {360, 640}, {10, 10})->gameObject();
    effect.AddComponent<ParticleSystem>().loop = true;
    auto& ps = effect.AddComponent<ParticleRenderer>();
    ps.sprite = ui->GetSprite("particle_star");
    // With a one-second life, 50 new particles a second replace the 50 that expire, so the load
    // stays about level at the cap from frame to frame.
    ps.burst = 50;
    ps.rate = 50;
    ps.maxParticles = 50;
    ps.gravity = {0, 0};
    ps.lifeMin = ps.lifeMax = 1.0f;
}

void BM_SoftwareFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    IMG_Init(IMG_INIT_PNG);
    std::string error;
    auto fonts = sdl::TtfFonts::Open(&error);
    if (!fonts) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Both text services share one set of fonts and are in place before any label is built.
    TextMeasurer::Install(std::make_unique<sdl::TtfTextMeasurer>(fonts));
    TextRasterizer::Install(std::make_unique<sdl::TtfTextRasterizer>(fonts));
    Engine::Reset();
    Resources::ResetShared();
    // Set after the reset, on the fresh shared instance, and before Build loads its first texture.
    Resources::Shared().SetDecoders(sdl::SdlImageCodec::WithImages());
    Build();
    FixedStepDriver driver;
    driver.RunFrames(2);
    auto out = sdl::SdlRenderer::Offscreen(720, 1280);
    CanvasRenderer canvas;
    canvas.DrawFrame(*out, Color::black());  // uploads and label pictures happen once
    out->EndFrame();
    // Keeps the last frame's draw count, not a sum over the iterations.
    int draws = 0;
    for (auto _ : state) {
        driver.RunFrames(1);  // particles move
        canvas.DrawFrame(*out, Color::black());
        out->EndFrame();
        draws = out->drawCalls();
    }
    state.counters["draws"] = draws;
    Engine::Reset();
    Resources::ResetShared();
    TextRasterizer::Install(nullptr);
    TextMeasurer::Install(nullptr);
    // Released by hand because the local would otherwise outlive SDL_Quit.
    out.reset();
    SDL_Quit();
}
// Each of the five repetitions calls the function anew, so its setup and teardown must be
// repeatable within one process; only aggregates such as mean and median are printed.
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
