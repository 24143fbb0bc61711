/*
 * Tests a timer by recording the engine time of each firing while a driver advances time in fixed
 * steps. Every test starts from a reset engine, so recorded times count from zero and the timer,
 * which runs from its creation, starts there too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/pool/BhvTimer.h"

namespace {

using NxaUtils::BhvTimer;

class BhvTimerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        timer = &engine::GameObject::Create("timer")->AddComponent<BhvTimer>();
        timer->OnTimeEvents.AddListener(
            NxaEvents::CallbackList<>::Handler(this, 0, [this] { fired.push_back(engine::Time::time()); }));
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Quarter seconds are exact in a float, so firing times can be compared without a tolerance.
    engine::FixedStepDriver driver{0.25f};
    BhvTimer* timer = nullptr;
    std::vector<float> fired;
};

TEST_F(BhvTimerTest, RepeatsTheGivenNumberOfTimesThenStops) {
    timer->StartTimer(2, 3, 0);
    driver.RunFor(10);
    EXPECT_EQ(fired, (std::vector<float>{2, 4, 6}));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->loopTime, 3);
}

TEST_F(BhvTimerTest, DefaultsRunEndlesslyEveryTwoSecondsFromCreation) {
    driver.RunFor(9);
    // After 9 s, four cycles of 2 s are complete and the fifth is half done, which gives the 1 s,
    // 1 s and 0.5 below.
    EXPECT_EQ(fired, (std::vector<float>{2, 4, 6, 8}));
    EXPECT_TRUE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->CurTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer->LeftTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer->GetProgress(), 0.5f);
}

TEST_F(BhvTimerTest, CountsOnlyEnabledTime) {
    timer->StartTimer(2, 1, 0);
    driver.RunFor(1);
    timer->SetEnabled(false);
    driver.RunFor(5);
    timer->SetEnabled(true);
    driver.RunFor(1);
    // One second before the pause, five while disabled and one after: 7.
    EXPECT_EQ(fired, (std::vector<float>{7}));
}

TEST_F(BhvTimerTest, DelayedStartWaitsThenFiresOnce) {
    timer->DelayStartTimer(1, 2);
    EXPECT_FALSE(timer->isRunning());
    driver.RunFor(10);
    ASSERT_EQ(fired.size(), 1u);
    // 1 s and 2 s add up to 3 s, with just over one step of tolerance.
    EXPECT_NEAR(fired[0], 3.0f, 0.26f);
}

TEST_F(BhvTimerTest, JitterKeepsEachCycleWithinTheRange) {
    timer->StartTimer(2, 0, 0.5f);
    engine::FixedStepDriver fine(0.01f);
    fine.RunFor(60);
    // Even if every later cycle took 2.5 s, the 24th firing would come at 2 + 23 x 2.5 = 59.5 s.
    ASSERT_GE(fired.size(), 24u);
    // The first cycle is the plain interval; the later ones vary by up to ±0.5 s.
    EXPECT_NEAR(fired[0], 2.0f, 0.02f);
    bool varied = false;
    for (size_t i = 1; i < fired.size(); ++i) {
        float cycle = fired[i] - fired[i - 1];
        EXPECT_GE(cycle, 1.5f - 0.02f);
        EXPECT_LE(cycle, 2.5f + 0.02f);
        varied = varied || std::abs(cycle - 2.0f) > 0.05f;
    }
    EXPECT_TRUE(varied);
}

TEST_F(BhvTimerTest, StopAndResetTime) {
    driver.RunFor(1.5f);
    timer->StopTimer();
    driver.RunFor(3);
    EXPECT_TRUE(fired.empty());
    // Stopping keeps the time already counted; ResetTime is what clears it.
    EXPECT_FLOAT_EQ(timer->CurTime(), 1.5f);
    timer->ResetTime();
    timer->StartTimer();
    driver.RunFor(2);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
