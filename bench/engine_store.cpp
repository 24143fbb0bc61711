// Cost of the settings store's writes, each its own transaction. "worst_ms" is the slowest single
// write of the run: a frame that writes pays it, so it is the figure a hitch comes from.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "BenchMain.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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

// Times each write of the loop and reports the slowest.
class WorstWrite {
public:
    explicit WorstWrite(benchmark::State& state) : state_(state) {}
    ~WorstWrite() { state_.counters["worst_ms"] = worst_; }
    template <typename F>
    void Time(F&& write) {
        const auto began = std::chrono::steady_clock::now();
        write();
        worst_ = std::max(worst_,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }

private:
    benchmark::State& state_;
    double worst_ = 0;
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
    WorstWrite worst(state);
    for (auto _ : state) {
        flip = !flip;
        worst.Time([&] {
            if (!store.SetString("recpacket_data", flip ? a : b)) state.SkipWithError("write failed");
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
// A fixed count, so that the worst write is taken over the same writes (and checkpoints) in every build.
BENCHMARK(BM_SetString4KB)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

void BM_SetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    int value = 0;
    WorstWrite worst(state);
    for (auto _ : state) worst.Time([&] { store.SetInt("agree", ++value); });
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

// A level end: five 4 KB records written in one frame, the game going on for a few ms between.
// Each iteration is that frame's store time; "worst_ms" its slowest.
void BM_FiveWritesAFrame(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    const std::string a = Record(4096, 'a');
    const std::string b = Record(4096, 'b');
    const char* keys[] = {"gameGameSave+SaveData", "recpacket_data", "wechat_data", "analytics", "quest"};
    bool flip = false;
    double worst = 0;
    for (auto _ : state) {
        flip = !flip;
        const auto began = std::chrono::steady_clock::now();
        for (const char* key : keys) {
            if (!store.SetString(key, flip ? a : b)) state.SkipWithError("write failed");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds * 1e3);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_FiveWritesAFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(400);

void BM_GetString4KB(benchmark::State& state) {
    StoreFolder folder;
    engine::SettingsStore store(folder.File());
    store.SetString("recpacket_data", Record(4096, 'a'));
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("recpacket_data"));
}
BENCHMARK(BM_GetString4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
