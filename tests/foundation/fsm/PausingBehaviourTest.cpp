/*
 * Checks a behaviour base class whose static pause flag switches every instance between its normal
 * update hooks and a paused condition. Walker records each hook as it is called, and the tests
 * flip the flag, run frames and compare the record. The flag outlives each test, so the fixture
 * resets it on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/fsm/PausingBehaviour.h"
#include "support/EngineSandbox.h"

namespace {

using NxaUtils::PausingBehaviour;

class Walker : public PausingBehaviour {
public:
    std::vector<std::string> calls;

protected:
    void OnUpdate() override { calls.push_back("update"); }
    void OnLateUpdate() override { calls.push_back("late"); }
    void OnPauseEnter() override { calls.push_back("pause-enter"); }
    void OnPauseExit() override { calls.push_back("pause-exit"); }
};

class PausingBehaviourTest : public testing::Test {
protected:
    void SetUp() override { PausingBehaviour::pause = false; }
    void TearDown() override { PausingBehaviour::pause = false; }
    EngineSandbox engine;
};

TEST_F(PausingBehaviourTest, PauseEnterOnceThenExitBeforeTheNextUpdate) {
    auto& walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
    engine.RunFrames(1);
    EXPECT_EQ(walker.calls, (std::vector<std::string>{"update", "late"}));
    walker.calls.clear();
    PausingBehaviour::pause = true;
    // Three paused frames give a single "pause-enter" and neither update hook; the hook marks the
    // change, not each paused frame.
    engine.RunFrames(3);
    EXPECT_EQ(walker.calls, (std::vector<std::string>{"pause-enter"}));
    walker.calls.clear();
    PausingBehaviour::pause = false;
    engine.RunFrames(1);
    // The exit hook runs in the same frame as the first update after the pause and ahead of it, so
    // it can restore what the update needs.
    EXPECT_EQ(walker.calls, (std::vector<std::string>{"pause-exit", "update", "late"}));
}

// An object created during a pause starts out paused, without a change to report, yet it still
// gets the exit hook on release. A subclass therefore cannot rely on every "pause-exit" having had
// a "pause-enter" before it.
TEST_F(PausingBehaviourTest, EnabledDuringAPauseStartsPausedWithoutTheEnterHook) {
    PausingBehaviour::pause = true;
    auto& walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
    engine.RunFrames(2);
    EXPECT_TRUE(walker.calls.empty());
    PausingBehaviour::pause = false;
    engine.RunFrames(1);
    EXPECT_EQ(walker.calls, (std::vector<std::string>{"pause-exit", "update", "late"}));
}

}  // namespace
