// The order of one frame, frame time, and the two drivers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RealClockDriver.h"
#include "engine/flow/Wait.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

class FrameLoopTest : public EngineTest {
protected:
    // A ScopedHook stays registered until it is destroyed. This vector goes before the base
    // destructor resets the engine.
    std::vector<ScopedHook> hooks;
};

struct Sequencer : Component {
    Journal* journal = nullptr;
    Task Step() {
        co_await NextFrame();
        journal->Add("coroutine");
    }
};

// The expected list shows that a phase's hook runs after the phase's own work: keeper.Update comes
// before the Update hook, and the coroutine and the invoke come before the TimedSequences hook.
TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    const char* names[] = {"Input", "Update", "TimedSequences", "Tweens", "LateUpdate", "EndOfFrame", "Render"};
    for (int i = 0; i < 7; ++i) {
        // The indexes 0 to 6 are cast straight to FramePhase, so names must stay in the enum's
        // order. The check inside the hook compares the running phase with the cast value.
        auto phase = static_cast<FramePhase>(i);
        hooks.emplace_back(phase, [this, phase, name = std::string(names[i])] {
            EXPECT_EQ(FrameLoop::currentPhase(), phase);
            journal.Add(name + " hook");
        });
    }
    SceneManager::RegisterScene("Next", [this](Scene&) { journal.Add("Next built"); });

    GameObject* keeper = Make("keeper");
    SceneManager::DontDestroyOnLoad(*keeper);
    Recorder& r = Record(keeper);
    // The load is requested in Update but carried out in the EndOfFrame phase, after the destroyed
    // victim has gone. keeper survives the scene change because of DontDestroyOnLoad.
    r.onUpdate = [](Recorder&) { SceneManager::LoadScene("Next"); };
    Sequencer& s = keeper->AddComponent<Sequencer>();
    s.journal = &journal;
    s.StartCoroutine(s.Step());
    s.Invoke([this] { journal.Add("invoke"); }, 0);
    GameObject* victim = Make("victim");
    Record(victim).recordUpdates = false;
    // Destroyed before its first frame, victim gets no Start, but it was already awake and
    // enabled, so OnDisable and OnDestroy still follow at the end of the frame.
    Destroy(victim);
    // Drops the Awake and OnEnable lines written during setup.
    journal.Take();

    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(),
                ElementsAre("Input hook", "keeper.Start", "keeper.Update", "Update hook", "coroutine", "invoke",
                            "TimedSequences hook", "Tweens hook", "keeper.LateUpdate", "LateUpdate hook",
                            "victim.OnDisable", "victim.OnDestroy", "Next built", "EndOfFrame hook", "Render hook"));
    EXPECT_FALSE(FrameLoop::inFrame());
}

TEST_F(FrameLoopTest, TweenHookSeesTheFramesDeltaTime) {
    std::vector<float> deltas;
    // The scaled delta is already set when the Tweens phase runs. Halving a float is exact, so the
    // values can be compared without a tolerance.
    hooks.emplace_back(FramePhase::Tweens, [&] { deltas.push_back(Time::deltaTime()); });
    Time::SetTimeScale(0.5f);
    driver.RunFrames(2);
    EXPECT_THAT(deltas, ElementsAre(0.5f / 60, 0.5f / 60));
}

TEST_F(FrameLoopTest, HooksCanGoDuringAFrameAndFailuresAreLogged) {
    int calls = 0, later = 0;
    FrameLoop::HookId self = 0;
    // The id is known only once AddHook has returned, so the lambda captures self by reference and
    // reads it when the hook runs. Removing itself on the first call leaves calls at 1 over three
    // frames.
    self = FrameLoop::AddHook(FramePhase::Update, [&] {
        ++calls;
        FrameLoop::RemoveHook(self);
    });
    // A throwing hook stays registered and does not stop the hooks after it, so three frames give
    // three errors.
    hooks.emplace_back(FramePhase::Update, [] { throw std::runtime_error("renderer lost"); });
    hooks.emplace_back(FramePhase::Update, [&] { ++later; });
    {
        ScopedHook scoped(FramePhase::Render, [&] { ++later; });
        driver.RunFrames(1);
    }
    driver.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 4);  // 3 from the Update hook after the failing one, 1 from the scoped one
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Frame hook failed: renderer lost"));
}

TEST_F(FrameLoopTest, FrameInsideAFrameIsRefused) {
    int frames = 0;
    hooks.emplace_back(FramePhase::Update, [&] {
        ++frames;
        // The nested call must return without starting a frame. Otherwise this hook would run
        // again inside itself, and both counts below would pass 1.
        FrameLoop::RunFrame(1);
    });
    driver.RunFrames(1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RunFrame called inside a frame; ignored"));
}

TEST_F(FrameLoopTest, TimeAdvancesByTheStepAndTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    driver.RunFrames(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);

    // Scale 0 stops scaled time only: time() stays at 3/60 = 0.05 while unscaledTime() goes on to
    // 9/60 = 0.15.
    Time::SetTimeScale(0);
    driver.RunFrames(6);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);

    Time::SetTimeScale(-2);  // clamped to a stop
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(2);
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 60);

    // A negative, NaN or zero step still counts as a frame, but with a delta of 0. The total is 3
    // + 6 + 1 + 3 = 13.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}) {
        FrameLoop::RunFrame(bad);
        EXPECT_EQ(Time::deltaTime(), 0.0f) << bad;
    }
    EXPECT_EQ(Time::frameCount(), 13);
}

TEST_F(FrameLoopTest, FixedStepDriverRunsLongStretchesQuickly) {
    // RunFor takes seconds: 150 s at 60 steps a second is 9000 frames.
    driver.RunFor(150);  // a whole level timer
    EXPECT_EQ(Time::frameCount(), 9000);
    EXPECT_NEAR(Time::timeAsDouble(), 150.0, 1e-3);

    int frameAtDone = 0;
    bool done = driver.RunUntil([&] { return (frameAtDone = Time::frameCount()) == 9010; }, 100);
    EXPECT_TRUE(done);
    EXPECT_EQ(frameAtDone, 9010);
    // The limit of RunUntil counts frames, not seconds: a condition that stays false gives up
    // after 5 of them, at 9010 + 5 = 9015.
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 5));
    EXPECT_EQ(Time::frameCount(), 9015);
}

TEST_F(FrameLoopTest, RealClockDriverClampsStalledFrames) {
    // One reading is used per RunFrame, and none by the constructor, so the six readings match the
    // six cases. The previous reading is replaced even after a clamp or a step back: 105.0 -
    // 100.016 is cut to 0.1, yet the next frame gives 105.02 - 105.0 = 0.02, and after the drop to
    // 104.0 the next one gives 0.05.
    std::vector<double> readings = {100.0, 100.016, 105.0, 105.02, 104.0, 104.05};
    size_t next = 0;
    RealClockDriver real(0.1f, [&] { return readings[next++]; });
    struct Case {
        float delta;
        const char* what;
    };
    const Case expected[] = {{1.0f / 60, "first frame has no previous reading"},
                             {0.016f, "normal"},
                             {0.1f, "stall clamped"},
                             {0.02f, "normal after a stall"},
                             {0.0f, "clock went back"},
                             {0.05f, "normal again"}};
    float sum = 0;
    for (const auto& e : expected) {
        float d = real.RunFrame();
        EXPECT_NEAR(d, e.delta, 1e-4f) << e.what;
        EXPECT_NEAR(Time::deltaTime(), e.delta, 1e-4f) << e.what;
        sum += e.delta;
    }
    EXPECT_NEAR(Time::time(), sum, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 6);
}

TEST_F(FrameLoopTest, RealClockDriverUsesTheSteadyClockByDefault) {
    RealClockDriver real;
    real.RunFrame();
    float d = real.RunFrame();
    // Real elapsed time can't be predicted, so only the bounds are checked.
    EXPECT_GE(d, 0.0f);
    EXPECT_LE(d, real.maxDelta());
}

}  // namespace
