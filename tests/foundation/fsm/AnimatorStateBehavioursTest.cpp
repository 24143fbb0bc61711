/*
 * Checks behaviours attached to animator states: one passes state phases on as messages, one
 * resets triggers and one writes a random float parameter. The fixture puts the animator on a
 * child of the hero and a journal on the hero itself, since the messages go to the parent. A test
 * attaches a behaviour to a state, sets its public fields, then drives the animator with Play or
 * by running frames. Results are read from the journal or from the animator's parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "foundation/events/MessageHandlers.h"
#include "foundation/fsm/FSMClearSignals.h"
#include "foundation/fsm/FSMMessagePass.h"
#include "foundation/fsm/FSMRandomValue.h"
#include "support/EngineSandbox.h"
#include "support/LogCapture.h"

namespace {

using NxaUtils::FSMClearSignals;
using NxaUtils::FSMMessagePass;
using NxaUtils::FSMRandomValue;

// The constructor ties message names to private members, so they run only when a message with
// exactly that text arrives.
class AttackJournal : public engine::Copyable<AttackJournal>, public NxaEvents::MessageHandlers<AttackJournal> {
public:
    std::vector<std::string> calls;
    AttackJournal() {
        OnMessage("OnAttackEnter", &AttackJournal::Enter);
        OnMessage("OnAttackUpdate", &AttackJournal::Tick);
        OnMessage("OnAttackExit", &AttackJournal::Exit);
    }

private:
    void Enter() { calls.push_back("enter"); }
    void Tick() { calls.push_back("update"); }
    void Exit() { calls.push_back("exit"); }
};

class AnimatorStateBehavioursTest : public testing::Test {
protected:
    void SetUp() override {
        hero = engine::GameObject::Create("hero");
        journal = &hero->AddComponent<AttackJournal>();
        animator = &engine::GameObject::Create("model", &hero->transform())->AddComponent<engine::Animator>();
        animator->AddState("Idle", 1.0f, false);
        animator->AddState("Swing", 1.0f, false);
        // Sway is the only looping state; its time runs on past 1, which the repetition test
        // needs.
        animator->AddState("Sway", 1.0f, true);
    }

    template <class B>
    B& Attach(const char* state) {
        // The animator takes ownership of the behaviour, so the reference is valid only while the
        // animator keeps it. The downcast is sound because the object was created as B on this
        // line.
        return *static_cast<B*>(animator->AddBehaviour(state, std::make_unique<B>()));
    }

    EngineSandbox engine;
    engine::GameObject* hero = nullptr;
    AttackJournal* journal = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorStateBehavioursTest, MessagePassSendsTheChosenPhasesToTheParent) {
    auto& pass = Attach<FSMMessagePass>("Swing");
    // The first letter is raised when the message is built, so "attack" matches OnAttackEnter. The
    // enter phase is on and the update phase off by default: neither is set here, yet "enter"
    // arrives and three frames bring no "update".
    pass.StateName = "attack";
    pass.exit = true;
    engine.RunFrames(1);  // enters Idle
    animator->Play("Swing");
    engine.RunFrames(3);
    // Play switches state at once, so "exit" is recorded without running another frame.
    animator->Play("Idle");
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"enter", "exit"}));

    journal->calls.clear();
    pass.enter = false;
    pass.update = true;
    pass.exit = false;
    // With enter switched off, Play itself sends nothing; the two frames that follow account for
    // the two updates.
    animator->Play("Swing");
    engine.RunFrames(2);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"update", "update"}));
}

TEST_F(AnimatorStateBehavioursTest, MessagePassWithoutNameOrReceiver) {
    auto& pass = Attach<FSMMessagePass>("Swing");
    LogCapture log;
    animator->Play("Swing");
    // An empty StateName sends no message at all, so there is no complaint about a lacking
    // receiver.
    EXPECT_EQ(log.Count("error "), 0);
    pass.StateName = "dodge";
    // Playing the state that is already running enters it again, which triggers the message under
    // the new name.
    animator->Play("Swing");
    EXPECT_EQ(log.Count("error SendMessage OnDodgeEnter has no receiver!"), 1);
    EXPECT_TRUE(journal->calls.empty());
}

TEST_F(AnimatorStateBehavioursTest, ClearSignalsResetsTriggersOnEnterAndExit) {
    auto& clear = Attach<FSMClearSignals>("Swing");
    clear.ClearEnter = {"hit"};
    clear.ClearExit = {"jump"};
    animator->SetTrigger("hit");
    animator->SetTrigger("jump");
    // In neither list, so it must still be set at the end, after both the enter and the exit
    // reset.
    animator->SetTrigger("duck");
    animator->Play("Swing");
    EXPECT_FALSE(animator->GetBool("hit"));
    EXPECT_TRUE(animator->GetBool("jump"));
    animator->Play("Idle");
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_TRUE(animator->GetBool("duck"));
}

TEST_F(AnimatorStateBehavioursTest, RandomValueOnEnteringAStateThatDoesNotLoop) {
    auto& random = Attach<FSMRandomValue>("Swing");
    random.floatKey = "speed";
    random.minValue = 2;
    random.maxValue = 3;
    // Outside the range 2 to 3, so a value within it proves that a draw took place.
    animator->SetFloat("speed", -1);
    animator->Play("Swing");
    const float drawn = animator->GetFloat("speed");
    EXPECT_GE(drawn, 2.0f);
    EXPECT_LE(drawn, 3.0f);
    // Runs well past the end of the state; the value has to stay the one drawn on entering.
    engine.RunFor(2);
    EXPECT_EQ(animator->GetFloat("speed"), drawn);
}

TEST_F(AnimatorStateBehavioursTest, RandomValueInTheFirstTenthOfEachRepetitionAfterTheFirst) {
    auto& random = Attach<FSMRandomValue>("Sway");
    random.floatKey = "blend";
    animator->SetFloat("blend", -1);
    animator->Play("Sway");
    // Entering a looping state draws nothing, so the start value is still there.
    EXPECT_EQ(animator->GetFloat("blend"), -1.0f);
    // A small fixed step lets several frames fall into each window, so repeated draws within one
    // window can be observed.
    engine::FixedStepDriver driver(0.025f);
    float last = -1;
    for (int frame = 1; frame <= 120; ++frame) {
        driver.RunFrames(1);
        const float t = animator->GetCurrentAnimatorStateInfo().normalizedTime;
        const float value = animator->GetFloat("blend");
        // Normalized time counts repetitions in its whole part: 1.05 lies in the window, 1.5 does
        // not, and 0.05 is excluded because the first repetition never draws.
        const bool inWindow = t >= 1.0f && t - std::floor(t) <= 0.1f;
        if (inWindow) {
            // A new value is drawn on each frame inside the window, so it must differ from the
            // previous frame's. In the other branch it must be unchanged. The range is the default
            // 0 to 1.
            EXPECT_NE(value, last) << "t " << t;
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
        } else {
            EXPECT_EQ(value, last) << "t " << t;
        }
        last = value;
    }
}

}  // namespace
