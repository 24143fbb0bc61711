// Cost of one engine frame: 500 scene objects with per-frame components, 1,000 running tweens and
// 200 coroutines waiting on timers and conditions. The lighter variants show what each part adds.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/flow/Scheduler.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// The three counts depend on each other: every object gets two tweens when tweens are on, so 500
// objects make 1,000, and the coroutines go to the first 200 objects, one each. RunFrames checks
// the totals, so a change to one count must be carried into the others and into Build.
constexpr int kObjects = 500;
constexpr int kTweens = 1000;
constexpr int kCoroutines = 200;
constexpr float kFrame = 1.0f / 60.0f;

// A tile-like behaviour: a little per-frame work of its own.
struct Tile : Component {
    float phase = 0;
    void Update() override { phase += 0.01f; }
};

// Waits far longer than the run on a timer or on a condition that never comes true.
struct Waiter : Component {
    bool ready = false;
    Task OnTimer() {
        // At kFrame a frame, this wait is on the order of 60 million frames.
        co_await Wait(1e6f);
        ready = true;
    }
    Task OnCondition() {
        // Each Waiter is given only one of its two coroutines, so nothing sets the flag this one
        // polls. The lambda holds a plain this, so the component must outlive the wait.
        co_await WaitUntil([this] { return ready; });
        ready = false;
    }
};

struct Load {
    bool tweens;
    bool coroutines;
};

void Build(const Load& load) {
    // Clears what an earlier benchmark left, since RunFrames compares exact totals.
    Engine::Reset();
    GameObject* board = GameObject::Create("board");
    for (int i = 0; i < kObjects; ++i) {
        GameObject* o = GameObject::Create("tile" + std::to_string(i), &board->transform());
        // A grid 20 wide with a spacing of 70; integer division gives the row, so tile 47 sits in
        // column 7, row 2, at (490, 140).
        o->transform().SetLocalPosition({static_cast<float>(i % 20) * 70, static_cast<float>(i / 20) * 70, 0});
        o->AddComponent<Tile>();
        if (load.coroutines && i < kCoroutines) {
            auto& w = o->AddComponent<Waiter>();
            // Even objects wait on the timer and odd ones on the condition, 100 of each.
            w.StartCoroutine(i % 2 == 0 ? w.OnTimer() : w.OnCondition());
        }
        if (!load.tweens) continue;
        Transform& t = o->transform();
        // Thirteen durations from 0.3 to 1.5, so the loops do not all turn round in the same
        // frame.
        const float d = 0.3f + static_cast<float>(i % 13) * 0.1f;
        Tweens::LocalMoveY(t, t.localPosition().y + 20, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        // Three objects in five scale and two rotate, 300 against 200. Object 14 has d = 0.4 and
        // 14 % 5 = 4, so it rotates with a duration of 0.8.
        if (i % 5 < 3) {
            Tweens::Scale(t, 0.8f, d * 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack).SetId(o);
        } else {
            Tweens::LocalRotate(t, {0, 0, 360}, d * 2, RotateMode::Whole).SetLoops(-1).SetEase(Ease::Linear);
        }
    }
    FrameLoop::RunFrame(kFrame);  // everything started and running
}

void RunFrames(benchmark::State& state, const Load& load) {
    Log::SetStderrLevel(LogLevel::Warning);
    Build(load);
    const int tweens = Tweens::Manager().ActiveCount();
    const size_t coroutines = Scheduler::coroutineCount();
    // A scene with the wrong load would give a misleading time, so the run is marked as an error,
    // which also makes the program exit non-zero.
    if (tweens != (load.tweens ? kTweens : 0) || coroutines != (load.coroutines ? kCoroutines : 0u)) {
        state.SkipWithError("the scene did not build as planned");
        return;
    }
    for (auto _ : state) FrameLoop::RunFrame(kFrame);
    // Read after the timed frames and before the reset, so the report shows whether the load
    // lasted to the end.
    state.counters["tweens"] = Tweens::Manager().ActiveCount();
    state.counters["coroutines"] = static_cast<double>(Scheduler::coroutineCount());
    Engine::Reset();
}

// The flags are tweens, then coroutines. All four variants keep the 500 Tile updates, so this one
// is the base to subtract from the others.
void BM_Frame500Objects(benchmark::State& state) { RunFrames(state, {false, false}); }
void BM_Frame500ObjectsCoroutines(benchmark::State& state) { RunFrames(state, {false, true}); }
void BM_Frame500ObjectsTweens(benchmark::State& state) { RunFrames(state, {true, false}); }
void BM_Frame500ObjectsTweensCoroutines(benchmark::State& state) { RunFrames(state, {true, true}); }

BENCHMARK(BM_Frame500Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame500ObjectsCoroutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame500ObjectsTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame500ObjectsTweensCoroutines)->Unit(benchmark::kMicrosecond);

}  // namespace

PP_BENCHMARK_MAIN(Nothing)
