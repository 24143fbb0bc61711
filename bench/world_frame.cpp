// The World scene: one frame's update (its behaviours and the quadtree rebuilt with 36 bodies),
// the world and UI handed to the recording renderer (projection, lighting, sorting), and the whole
// frame drawn offscreen by the SDL software renderer as headless runs draw. Then the quadtree
// alone against a brute-force scan.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "app/dev/scenes/WorldScene.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/world/WorldRenderer.h"
#include "foundation/quadtree/QuadTree.h"

using namespace engine;

// Every allocation of the program, so a benchmark can report how many one pass makes.
namespace {
std::atomic<long> gAllocations{0};
}
// GCC pairs the replaced new and delete below by their bodies and warns of malloc memory given to
// delete; they are one pair, so the warning does not apply here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct World : engine::sdl::OffscreenGraphics {
    bool loaded = false;
    World() {
        if (!ok()) return;
        WorldScene::Register();
        SceneManager::LoadScene(WorldScene::kName);
        loaded = true;
    }
};

void BM_WorldUpdate(benchmark::State& state) {
    World world;
    if (!world.loaded) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    driver.RunFrames(60);
    for (auto _ : state) driver.RunFrames(1);
}
BENCHMARK(BM_WorldUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldDrawRecorded(benchmark::State& state) {
    World world;
    if (!world.loaded) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    driver.RunFrames(60);
    RecordingRenderer out;
    CanvasRenderer canvas;
    for (auto _ : state) {
        canvas.DrawFrame(out, Color::black());
        out.EndFrame();
    }
    state.counters["triangles"] = WorldRenderer::Shared().lastTriangles();
}
BENCHMARK(BM_WorldDrawRecorded)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldSoftwareFrame(benchmark::State& state) {
    World world;
    if (!world.loaded) return state.SkipWithError("no fonts");
    FixedStepDriver driver;
    driver.RunFrames(60);
    auto out = sdl::SdlRenderer::Offscreen(720, 1280);
    CanvasRenderer canvas;
    canvas.DrawFrame(*out, Color::black());
    out->EndFrame();
    for (auto _ : state) {
        driver.RunFrames(1);
        canvas.DrawFrame(*out, Color::black());
        out->EndFrame();
    }
    out.reset();
}
BENCHMARK(BM_WorldSoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Body : NxaUtils::QuadTree::IQuadTreeBody {
    Vector2 at;
    Vector2 Position() const override { return at; }
};

std::vector<Body> Bodies(int n) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> u(0, 100);
    std::vector<Body> out(static_cast<size_t>(n));
    for (Body& b : out) b.at = {u(gen), u(gen)};
    return out;
}

// Rebuild the tree and ask 100 circle queries, as a frame of a crowd would.
void BM_QuadTreeRebuildAndQuery(benchmark::State& state) {
    auto bodies = Bodies(static_cast<int>(state.range(0)));
    NxaUtils::QuadTree tree({0, 0, 100, 100}, 6, 6);
    size_t found = 0;
    const auto pass = [&] {
        tree.Clear();
        for (Body& b : bodies) tree.AddBody(&b);
        for (int q = 0; q < 100; ++q) found += tree.GetBodies(Vector2{bodies[q % bodies.size()].at}, 3).size();
    };
    pass();  // fills the pool's nodes' lists and the result list once
    const long before = gAllocations.load();
    for (auto _ : state) pass();
    state.counters["allocs/pass"] = static_cast<double>(gAllocations.load() - before) /
                                    static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_QuadTreeRebuildAndQuery)->Arg(36)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same 100 questions answered by looking at every body.
void BM_BruteForceQuery(benchmark::State& state) {
    auto bodies = Bodies(static_cast<int>(state.range(0)));
    std::vector<const Body*> near;
    near.reserve(bodies.size());
    for (auto _ : state) {
        for (int q = 0; q < 100; ++q) {
            near.clear();
            const Vector2 c = bodies[q % bodies.size()].at;
            for (const Body& b : bodies)
                if (Vector2::Distance(b.at, c) <= 3) near.push_back(&b);
            benchmark::DoNotOptimize(near.data());
        }
    }
}
BENCHMARK(BM_BruteForceQuery)->Arg(36)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
