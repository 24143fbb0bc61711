/*
 * Checks a state machine component whose states are plain strings and which announces changes by
 * sending messages named after state and phase. The fixture puts the machine and a journal on one
 * object and a second journal on another, so tests can see both what is sent and that it stays
 * local. Tests add states, change them or run frames, then compare the journal with the current
 * state, the previous state and the duration. The first state added becomes current, so the order
 * of adding matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/events/MessageHandlers.h"
#include "foundation/fsm/BhvFSM.h"
#include "support/EngineSandbox.h"
#include "support/LogCapture.h"

namespace {

using NxaUtils::BhvFSM;

class StateJournal : public engine::Copyable<StateJournal>, public NxaEvents::MessageHandlers<StateJournal> {
public:
    std::vector<std::string> calls;
    BhvFSM* fsm = nullptr;
    // Makes the enter handler of "run" change state again while the first change is still in
    // progress.
    bool jumpFromRun = false;

    StateJournal() {
        OnMessage("OnIdleEnter", &StateJournal::IdleEnter);
        OnMessage("OnIdleExit", &StateJournal::IdleExit);
        OnMessage("OnRunEnter", &StateJournal::RunEnter);
        OnMessage("OnRunUpdate", &StateJournal::RunUpdate);
        OnMessage("OnRunExit", &StateJournal::RunExit);
        OnMessage("OnJumpEnter", &StateJournal::JumpEnter);
    }

private:
    void IdleEnter() { calls.push_back("OnIdleEnter"); }
    void IdleExit() { calls.push_back("OnIdleExit"); }
    void RunEnter() {
        calls.push_back("OnRunEnter");
        if (jumpFromRun) fsm->ChangeState("jump");
    }
    void RunUpdate() { calls.push_back("OnRunUpdate"); }
    void RunExit() { calls.push_back("OnRunExit"); }
    void JumpEnter() { calls.push_back("OnJumpEnter"); }
};

class BhvFSMTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("hero");
        fsm = &go->AddComponent<BhvFSM>();
        journal = &go->AddComponent<StateJournal>();
        // Without this pointer the handler could not call back into the machine.
        journal->fsm = fsm;
        other = &engine::GameObject::Create("bystander")->AddComponent<StateJournal>();
    }

    EngineSandbox engine;
    BhvFSM* fsm = nullptr;
    StateJournal* journal = nullptr;
    StateJournal* other = nullptr;
};

TEST(BhvFSMNames, MessageNames) {
    struct Case {
        const char* state;
        BhvFSM::Phase phase;
        const char* message;
    };
    // Only the first letter is raised and the rest kept, so "jumpHIGH" gives "OnJumpHIGHExit". An
    // empty state leaves just the phase, "OnEnter".
    for (const Case& c :
         {Case{"idle", BhvFSM::Phase::Enter, "OnIdleEnter"}, Case{"Run", BhvFSM::Phase::Update, "OnRunUpdate"},
          Case{"jumpHIGH", BhvFSM::Phase::Exit, "OnJumpHIGHExit"}, Case{"", BhvFSM::Phase::Enter, "OnEnter"}}) {
        EXPECT_EQ(BhvFSM::MessageName(c.state, c.phase), c.message);
    }
}

// A duplicate is refused with a warning and the list keeps its order. Becoming current by being
// added first sends no OnIdleEnter, not even on later frames, so setup tied to that message does
// not run for the initial state.
TEST_F(BhvFSMTest, AddingTwiceWarnsOnceAndTheFirstStateIsCurrentSilently) {
    LogCapture log;
    fsm->AddStates({"idle", "run", "idle"});
    EXPECT_EQ(fsm->stateList, (std::vector<std::string>{"idle", "run"}));
    EXPECT_EQ(log.Count("warning FSM:Had added idle"), 1);
    EXPECT_EQ(fsm->currentState(), "idle");
    EXPECT_TRUE(fsm->CompareState("idle"));
    EXPECT_EQ(fsm->GetState("run"), "run");
    EXPECT_EQ(fsm->GetState("fly"), std::nullopt);
    engine.RunFrames(2);
    EXPECT_TRUE(journal->calls.empty());
}

TEST_F(BhvFSMTest, ChangeSendsExitThenEnterOnlyToItsOwnObject) {
    fsm->AddStates({"idle", "run"});
    // Lets the duration grow first, so the zero checked below shows that the change resets it.
    engine.RunFrames(3);
    fsm->ChangeState("run");
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"OnIdleExit", "OnRunEnter"}));
    EXPECT_EQ(fsm->preState(), "idle");
    EXPECT_EQ(fsm->currentState(), "run");
    EXPECT_FLOAT_EQ(fsm->duration, 0.0f);
    EXPECT_TRUE(other->calls.empty());
}

TEST_F(BhvFSMTest, UpdateMessageEveryFrameUnlessPaused) {
    fsm->AddStates({"idle", "run"});
    fsm->ChangeState("run");
    // Drops the exit and enter messages of the change, leaving only what the frames produce.
    journal->calls.clear();
    engine.RunFrames(3);
    EXPECT_EQ(journal->calls, (std::vector<std::string>(3, "OnRunUpdate")));
    EXPECT_NEAR(fsm->duration, 3 * engine.Step(), 1e-6);
    // Pausing stops the update messages and the clock together: after five more frames both are
    // where they were after three.
    fsm->paused = true;
    engine.RunFrames(5);
    EXPECT_EQ(journal->calls.size(), 3u);
    EXPECT_NEAR(fsm->duration, 3 * engine.Step(), 1e-6);
}

TEST_F(BhvFSMTest, ResetReentersAndRestartsTheDuration) {
    fsm->AddStates({"idle", "run"});
    fsm->ChangeState("run");
    engine.RunFrames(4);
    journal->calls.clear();
    fsm->ResetState();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"OnRunExit", "OnRunEnter"}));
    // A reset goes through a full exit and enter of the same state, so the previous state becomes
    // "run" itself and "idle" is forgotten.
    EXPECT_EQ(fsm->preState(), "run");
    EXPECT_FLOAT_EQ(fsm->duration, 0.0f);
}

// The machine is already in "run" when it sends OnRunEnter, so the nested change leaves "run"
// properly: OnRunExit and OnJumpEnter are sent before the outer ChangeState returns. The outer
// call must not write the state afterwards, or "jump" would be lost.
TEST_F(BhvFSMTest, ChangeFromInsideAnEnterMessageNests) {
    fsm->AddStates({"idle", "run", "jump"});
    journal->jumpFromRun = true;
    fsm->ChangeState("run");
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"OnIdleExit", "OnRunEnter", "OnRunExit", "OnJumpEnter"}));
    EXPECT_EQ(fsm->currentState(), "jump");
    EXPECT_EQ(fsm->preState(), "run");
}

// The name is checked before anything is sent, so a refused change leaves the current state
// without an exit message.
TEST_F(BhvFSMTest, StateNotInTheListIsRefused) {
    fsm->AddStates({"idle", "run"});
    LogCapture log;
    fsm->ChangeState("fly");
    EXPECT_EQ(log.Count("warning FSM:STATE fly NOT IN LIST"), 1);
    EXPECT_EQ(fsm->currentState(), "idle");
    EXPECT_TRUE(journal->calls.empty());
}

TEST_F(BhvFSMTest, DebugLogsEachChange) {
    fsm->AddStates({"idle", "run"});
    fsm->debug = true;
    LogCapture log;
    fsm->ChangeState("run");
    EXPECT_EQ(log.Count("info idle > run"), 1);
}

TEST_F(BhvFSMTest, RemoveAllExitsTheCurrentStateAndEmptiesTheList) {
    fsm->AddStates({"idle", "run"});
    fsm->ChangeState("run");
    journal->calls.clear();
    // The current state still gets its exit message, after which the current name is empty.
    fsm->RemoveAllState();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"OnRunExit"}));
    EXPECT_EQ(fsm->currentState(), "");
    EXPECT_TRUE(fsm->stateList.empty());
    engine.RunFrames(2);
    // With no current state the frames send nothing, so the exit message remains the only entry.
    EXPECT_EQ(journal->calls.size(), 1u);
    // After emptying, the next state added becomes current again, just as on a new machine.
    fsm->AddState("idle");
    EXPECT_EQ(fsm->currentState(), "idle");
}

}  // namespace
