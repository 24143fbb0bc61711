// Cost of the settings store's durable writes (each one fsyncs the write-ahead log).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

class StoreFolder {
public:
    StoreFolder() {
        // Next to the build, on the same disk the game would use, not a RAM-backed /tmp.
        std::string pattern = (std::filesystem::current_path() / "bench-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~StoreFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path File() const { return path_ / "settings.db"; }

private:
    std::filesystem::path path_;
};

std::string Record(size_t bytes, char fill) {
    std::string text = "{\"level\":12,\"pad\":\"";
    text.append(bytes - text.size() - 2, fill);
    return text + "\"}";
}

void BM_SetString4KB(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    const std::string a = Record(4096, 'a');
    const std::string b = Record(4096, 'b');
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (!store.SetString("recpacket_data", flip ? a : b)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_SetString4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    int value = 0;
    for (auto _ : state) store.SetInt("agree", ++value);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetString4KB(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    store.SetString("recpacket_data", Record(4096, 'a'));
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("recpacket_data"));
}
BENCHMARK(BM_GetString4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
