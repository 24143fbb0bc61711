// A background load's steps: run a slice per frame before the scene is ready; LoadScene skips them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Scene.h"

using namespace engine;
using enginetest::EngineTest;
using ::testing::ElementsAre;

namespace {

// Keeps the thread busy for `ms`: a step that costs real time.
void Busy(int ms) {
    // Spins on the real clock because a step has to use up actual time, whatever frame time the
    // driver simulates. With 0 ms it returns at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

// The steps append to ran and frames, and the Game builder notes how many steps had run by then,
// which lets a test compare the order of steps, frames and scene build.
class SceneLoadStepsTest : public EngineTest {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Loader", [](Scene&) {});
        SceneManager::RegisterScene("Game", [this](Scene&) { builtAtStep = static_cast<int>(ran.size()); });
        SceneManager::LoadScene("Loader");
        // A switch happens at the end of a frame, so Loader is active only after this one.
        driver.RunFrames(1);
    }
    // Steps that each take `ms` and note their index and the frame they ran in.
    void Preload(int steps, int ms) {
        // The counts are captured by value because the steps run in later frames, long after
        // Preload has returned.
        SceneManager::RegisterPreload("Game", [this, steps, ms](SceneLoadSteps& s) {
            for (int i = 0; i < steps; ++i)
                s.Add([this, i, ms] {
                    Busy(ms);
                    ran.push_back(i);
                    frames.push_back(Time::frameCount());
                });
        });
    }

    // Parallel lists: frames[i] is the frame in which step ran[i] ran.
    std::vector<int> ran, frames;
    // Stays -1 until Game is built.
    int builtAtStep = -1;
};

TEST_F(SceneLoadStepsTest, ABackgroundLoadIsReadyOnlyAfterItsStepsRanASlicePerFrame) {
    Preload(4, 2);  // 8 ms of work: more than one frame's slice
    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    // The cap of 30 frames turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int f = 0; f < 30 && !op->isDone(); ++f) {
        driver.RunFrames(1);
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3)) << "each step once, in order";
    EXPECT_EQ(builtAtStep, 4) << "the scene is built after the last step";
    EXPECT_GT(frames.back(), frames.front()) << "the work is spread over frames";
    // A difference of 0 means two steps shared a frame and 1 means neighbouring frames; 2 would be
    // a frame without any step.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LE(frames[i] - frames[i - 1], 1) << "a slice every frame until done";
    EXPECT_GT(Time::frameCount(), frames.back()) << "the switch has a frame of its own";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress.front(), 0.9f) << "not ready while steps are left";
}

TEST_F(SceneLoadStepsTest, HeldActivationWaitsForTheStepsAndAllowedActivationDoesNotSkipThem) {
    Preload(3, 2);
    auto op = SceneManager::LoadSceneAsync("Game");
    op->SetAllowSceneActivation(false);
    driver.RunFrames(30);
    EXPECT_EQ(ran.size(), 3u);
    // 0.9 is the progress of a load that is ready but held.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    op->SetAllowSceneActivation(true);
    driver.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneLoadStepsTest, LoadSceneAndAReplacedLoadRunNoFurtherSteps) {
    Preload(2, 0);
    SceneManager::LoadScene("Game");
    driver.RunFrames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(ran.empty()) << "a plain switch does not wait for steps";

    SceneManager::LoadScene("Loader");
    driver.RunFrames(1);
    // 50 steps of 2 ms need at least 100 ms, so one frame leaves the load partly done and there is
    // something to drop.
    Preload(50, 2);
    auto op = SceneManager::LoadSceneAsync("Game");
    driver.RunFrames(1);
    const size_t before = ran.size();
    EXPECT_GT(before, 0u);
    EXPECT_LT(before, 50u);
    SceneManager::LoadScene("Loader");
    driver.RunFrames(3);
    EXPECT_EQ(ran.size(), before) << "the replaced load's steps are dropped";
    // A replaced operation never completes, so code waiting for isDone alone would wait forever.
    EXPECT_FALSE(op->isDone());
}

// A faster clock runs several frames' steps per drawn frame: the load's slice is the drawn
// frame's, so the frame that is drawn does not carry a slice for each step.
TEST_F(SceneLoadStepsTest, ASliceIsPerDrawnFrameWhenTheLoopSaysSo) {
    Preload(40, 2);
    auto op = SceneManager::LoadSceneAsync("Game");
    SceneManager::BeginDrawnFrame();
    driver.RunFrames(8);  // eight steps of one drawn frame
    const size_t inOneDrawnFrame = ran.size();
    EXPECT_GE(inOneDrawnFrame, 1u);
    EXPECT_LE(inOneDrawnFrame, 2u) << "one slice of 3 ms, not eight";
    for (int drawn = 0; drawn < 60 && !op->isDone(); ++drawn) {
        SceneManager::BeginDrawnFrame();
        driver.RunFrames(8);
    }
    EXPECT_TRUE(op->isDone()) << "each drawn frame goes on with the load";
    EXPECT_EQ(ran.size(), 40u);
}

}  // namespace
