/*
 * Runs one current state at a time and passes its life on to the behaviours attached to it. Both
 * Play and the first Update go through Enter, which restarts the clock and copies the state's info
 * into current_; later updates advance time_ and hand the behaviours that copy. States sit behind
 * unique_ptr, so currentState_ stays valid while states_ grows.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(std::string name, float length, bool loop) {
    auto state = std::make_unique<State>();
    state->info.name = std::move(name);
    state->info.length = length;
    state->info.loop = loop;
    states_.push_back(std::move(state));
}

StateMachineBehaviour* Animator::AddBehaviour(std::string_view state,
                                              std::unique_ptr<StateMachineBehaviour> behaviour) {
    State* s = Find(state);
    if (s == nullptr || !behaviour) return nullptr;
    s->behaviours.push_back(std::move(behaviour));
    return s->behaviours.back().get();
}

// Searches in the order of adding, so of two states with the same name the first one wins.
Animator::State* Animator::Find(std::string_view name) {
    for (auto& s : states_)
        if (s->info.name == name) return s.get();
    return nullptr;
}

void Animator::Play(std::string_view name) {
    State* next = Find(name);
    if (next == nullptr) {
        Log::Warning("Animator on '{}': no state '{}'", this->name(), name);
        return;
    }
    if (currentState_ != nullptr) {
        State* old = currentState_;
        for (auto& b : old->behaviours) b->OnStateExit(*this, current_);
    }
    Enter(*next);
}

void Animator::Enter(State& state) {
    currentState_ = &state;
    time_ = 0.0f;
    current_ = state.info;
    current_.normalizedTime = 0.0f;
    for (auto& b : state.behaviours) b->OnStateEnter(*this, current_);
}

void Animator::Update() {
    if (currentState_ == nullptr) {
        // The frame that enters the first state adds no time; its behaviours get their first
        // update one frame later.
        if (!states_.empty()) Enter(*states_.front());
        return;
    }
    time_ += Time::deltaTime();
    // A length of zero or less counts as one second, which keeps the division below valid.
    const float length = current_.length > 0 ? current_.length : 1.0f;
    // Not wrapped for loops: 5 seconds into a state of length 2 gives 2.5.
    current_.normalizedTime = time_ / length;
    State* state = currentState_;
    for (auto& b : state->behaviours) {
        b->OnStateUpdate(*this, current_);
        if (currentState_ != state) break;  // a behaviour switched states
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// A set holds each name once, so setting a trigger twice equals setting it once. It stays set
// until ResetTrigger.
void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::GetBool(std::string_view name) const { return triggers_.count(name) > 0; }

}  // namespace engine
