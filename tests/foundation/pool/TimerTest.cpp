/*
 * Drives the timer by hand with fixed time steps and checks its state, its elapsed time and the
 * OnFinished signal. StartTimer sets the length and starts the run, Tick moves it on, and the
 * queries only report what the last of these calls left behind. OnFinished holds for the finishing
 * tick alone, so a caller has to ask after each Tick.
 */
#include <gtest/gtest.h>

#include "foundation/pool/Timer.h"

using NxaUtils::Timer;

namespace {

struct TickExpect {
    Timer::State state;
    bool onFinished;
    float elapse;
};

// The ticks build on each other, so each row is the state after all steps up to it. The tolerance
// absorbs the rounding error of adding dt repeatedly.
void ExpectTicks(Timer& timer, float dt, const std::vector<TickExpect>& ticks) {
    for (size_t i = 0; i < ticks.size(); ++i) {
        timer.Tick(dt);
        EXPECT_EQ(timer.state, ticks[i].state) << "tick " << i + 1;
        EXPECT_EQ(timer.OnFinished(), ticks[i].onFinished) << "tick " << i + 1;
        EXPECT_NEAR(timer.ElapseTime(), ticks[i].elapse, 1e-5) << "tick " << i + 1;
    }
}

using S = Timer::State;

// With steps of 0.4 the length of 1 is passed at 1.2. Time goes on counting after that, but the
// signal does not come again and progress stays at 1.
TEST(TimerTest, FinishesOnTheThirdTickOnly) {
    Timer timer(1.0f, false);
    timer.StartTimer(1.0f);
    ExpectTicks(timer, 0.4f,
                {{S::Running, false, 0.4f},
                 {S::Running, false, 0.8f},
                 {S::Finished, true, 1.2f},
                 {S::Finished, false, 1.6f},
                 {S::Finished, false, 2.0f}});
    EXPECT_TRUE(timer.IsFinshed());
    EXPECT_FLOAT_EQ(timer.progress(), 1.0f);
}

// The restarting tick sets the time to 0 and drops both its own 0.4 and the 0.2 of overshoot. A
// cycle therefore takes four ticks, 1.6 in time, for a length of 1.
TEST(TimerTest, LoopRestartsOnTheTickAfterFinishing) {
    Timer timer(1.0f, true);
    timer.StartTimer(1.0f);
    ExpectTicks(timer, 0.4f,
                {{S::Running, false, 0.4f},
                 {S::Running, false, 0.8f},
                 {S::Finished, true, 1.2f},
                 {S::Running, false, 0.0f},
                 {S::Running, false, 0.4f},
                 {S::Running, false, 0.8f},
                 {S::Finished, true, 1.2f}});
}

TEST(TimerTest, PausedTimerKeepsEverything) {
    Timer timer(1.0f, false);
    // The length given here replaces the constructor's 1, which is why a single step of 0.6
    // finishes the timer.
    timer.StartTimer(0.5f);
    timer.Tick(0.6f);
    ASSERT_TRUE(timer.OnFinished());
    timer.paused = true;
    timer.Tick(0.3f);
    timer.Tick(0.3f);
    // A paused Tick changes nothing, so the signal stays up for the whole pause and goes down with
    // the first tick after it.
    EXPECT_TRUE(timer.OnFinished());
    EXPECT_FLOAT_EQ(timer.ElapseTime(), 0.6f);
    timer.paused = false;
    timer.Tick(0.1f);
    EXPECT_FALSE(timer.OnFinished());
}

TEST(TimerTest, RestartFinishesAgain) {
    Timer timer;
    timer.StartTimer(1.0f);
    // Reaching the length exactly is enough to finish.
    timer.Tick(1.0f);
    EXPECT_TRUE(timer.OnFinished());
    timer.StartTimer(0.5f);
    // StartTimer itself takes the signal down, without waiting for a tick.
    EXPECT_FALSE(timer.OnFinished());
    EXPECT_TRUE(timer.IsRunning());
    timer.Tick(0.2f);
    EXPECT_FALSE(timer.OnFinished());
    timer.Tick(0.3f);
    EXPECT_TRUE(timer.OnFinished());
}

TEST(TimerTest, IdleTimerNeverFinishes) {
    Timer timer(0.1f, false);
    timer.Tick(5.0f);
    EXPECT_EQ(timer.state, S::Idle);
    EXPECT_FALSE(timer.OnFinished());
}

TEST(TimerTest, ProgressIsClamped) {
    Timer timer;
    timer.StartTimer(2.0f);
    struct Case {
        float elapse;
        float progress;
    };
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.5f, 0.25f}, Case{3.0f, 1.0f}}) {
        timer.ElapseTime(c.elapse);
        EXPECT_FLOAT_EQ(timer.progress(), c.progress) << c.elapse;
    }
    // A length of 0 counts as complete at once, although no time has passed and the quotient would
    // be 0 / 0.
    timer.StartTimer(0.0f);
    EXPECT_FLOAT_EQ(timer.progress(), 1.0f);
}

}  // namespace
