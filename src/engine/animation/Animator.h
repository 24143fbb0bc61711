#pragma once
// A small animation state machine: named states of a given length (looping or not) with
// behaviours attached, float parameters and triggers. The first state added is entered on the
// first update; Play switches states (exit, then enter). Transitions between states are the
// caller's (Play); curves are not animated here.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    void AddState(std::string name, float length, bool loop);
    // The behaviour belongs to the state; nothing happens when the state is unknown.
    StateMachineBehaviour* AddBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);
    // Unknown names are logged and ignored.
    void Play(std::string_view state);

    // Empty before the first state was entered.
    const AnimatorStateInfo& GetCurrentAnimatorStateInfo() const { return current_; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether a trigger is set.
    bool GetBool(std::string_view name) const;

protected:
    void Update() override;

private:
    struct State {
        AnimatorStateInfo info;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    State* Find(std::string_view name);
    void Enter(State& state);

    std::vector<std::unique_ptr<State>> states_;
    State* currentState_ = nullptr;
    AnimatorStateInfo current_;
    float time_ = 0.0f;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
