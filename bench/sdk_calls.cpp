// What one economy query costs through the Java bridge, beside the local service: the game asks
// for the cash total from frame callbacks, and a frame has 4 ms here.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include "services/ads/BaseRPAdManager.h"
#include "services/ads/ZORGetHBManager.h"
#include "services/ads/sdk/ZorSdkVm.h"

namespace {

void LocalGetTotal(benchmark::State& state) {
    NxaNative::Ads::BaseRPAdManager service;
    for (auto _ : state) benchmark::DoNotOptimize(service.GetTotal());
}
BENCHMARK(LocalGetTotal);

void SdkGetTotal(benchmark::State& state) {
    if (!ZOR::ZorSdkVm::Start()) {
        state.SkipWithError("no Java VM");
        return;
    }
    NxaNative::Ads::ZORGetHBManager service;
    for (auto _ : state) benchmark::DoNotOptimize(service.GetTotal());
}
BENCHMARK(SdkGetTotal);

void SdkGetUid(benchmark::State& state) {
    if (!ZOR::ZorSdkVm::Start()) {
        state.SkipWithError("no Java VM");
        return;
    }
    NxaNative::Ads::ZORGetHBManager service;
    for (auto _ : state) benchmark::DoNotOptimize(service.GetUid());
}
BENCHMARK(SdkGetUid);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
