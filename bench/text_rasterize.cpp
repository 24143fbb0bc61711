// Label pictures made with the TTF fonts, as a window that opens or a counter that runs makes them:
// a balance line whose digits change every frame, a big price with a rich-text part, and a
// two-line notice. Each iteration makes one picture of text it has not made just before.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>
#include <vector>

#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/OffscreenGraphics.h"
#include "engine/media/sdl/TtfTextRasterizer.h"

namespace {

void Rasterize(benchmark::State& state, const std::vector<std::string>& texts, int fontSize) {
    engine::sdl::OffscreenGraphics sdl;
    if (!sdl.ok()) {
        state.SkipWithError("no font");
        return;
    }
    const auto* rasterizer = engine::TextRasterizer::Current();
    auto* ttf = dynamic_cast<const engine::sdl::TtfTextRasterizer*>(rasterizer);
    engine::TextStyle style;
    style.fontSize = fontSize;
    std::size_t k = 0, pixels = 0;
    for (auto _ : state) {
        auto picture = ttf->Rasterize(texts[k++ % texts.size()], style);
        pixels = picture ? picture->pixels.size() / 4 : 0;
        benchmark::DoNotOptimize(picture);
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}

std::vector<std::string> Balances() {
    std::vector<std::string> out;
    for (int cents = 0; cents < 10000; cents += 37)
        out.push_back("我的余额 " + std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                      std::to_string(cents % 10) + " / 100元");
    return out;
}

void BM_RasterizeBalanceLine(benchmark::State& state) { Rasterize(state, Balances(), 30); }
void BM_RasterizeBigPrice(benchmark::State& state) {
    Rasterize(state, {"66.00<size=99>元</size>", "0.00<size=99>元</size>"}, 112);
}
void BM_RasterizeNotice(benchmark::State& state) {
    Rasterize(state,
              {"遇到难题时试试道具：\n刷新打乱图案，换肤换一套图片！",
               "欢迎来到连连消！\n我们非常重视您的个人信息和隐私保护。"},
              30);
}

BENCHMARK(BM_RasterizeBalanceLine)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RasterizeBigPrice)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RasterizeNotice)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
