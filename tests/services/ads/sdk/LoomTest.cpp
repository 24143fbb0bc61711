/*
 * Tests Loom inside a running engine: actions queued from any thread wait until a later frame runs
 * them on the main thread, delays follow game time, and RunAsync goes the other way, off the main
 * thread. The sandbox steps the frames, so a test decides when queued work may run.
 */
#include "services/ads/sdk/Loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/SceneManager.h"
#include "support/EngineSandbox.h"

using ZOR::Loom;

namespace {

class LoomTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Home", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Game");
        sandbox.RunFrames(1);
    }

    EngineSandbox sandbox;
};

TEST_F(LoomTest, ActionsFromOtherThreadsRunInALaterFrameOnTheMainThreadAcrossSceneSwitches) {
    Loom::StartUp();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    std::thread sdk([&] {
        for (int i = 0; i < 3; ++i)
            Loom::QueueOnMainThread([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first means all three actions are queued by now, so an empty vector proves that none
    // ran on the queueing thread.
    sdk.join();
    EXPECT_TRUE(ran.empty());
    engine::SceneManager::LoadScene("Home");
    sandbox.RunFrames(2);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnMain);
    ASSERT_NE(Loom::Instance.get(), nullptr);
    EXPECT_EQ(Loom::Instance->gameObject().name(), "Loom");
}

TEST_F(LoomTest, ADelayedActionRunsOnceItsGameTimeHasPassed) {
    Loom::StartUp();
    sandbox.RunFrames(1);
    int ran = 0;
    Loom::QueueOnMainThread([&] { ++ran; }, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 and past it.
    sandbox.RunFor(0.4f);
    EXPECT_EQ(ran, 0);
    sandbox.RunFor(0.2f);
    EXPECT_EQ(ran, 1);
}

TEST_F(LoomTest, RunAsyncRunsOffTheMainThread) {
    std::atomic<bool> offMain{false}, done{false};
    const auto mainThread = std::this_thread::get_id();
    Loom::RunAsync([&] {
        offMain = std::this_thread::get_id() != mainThread;
        done = true;
    });
    // Real threads take real time, so this polls for about five seconds at most. The action sets
    // done last, so offMain is already settled once done is seen.
    for (int i = 0; i < 5000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(done);
    EXPECT_TRUE(offMain);
}

}  // namespace
