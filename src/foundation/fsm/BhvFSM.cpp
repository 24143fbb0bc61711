/*
 * Runs a state machine by name whose effects are messages to the components of its own scene
 * object. ChangeState sends the exit message, switches the fields, then sends the enter message;
 * Update sends the per-frame message and accumulates the time spent in the state. States have to
 * be added before they can be entered.
 */
#include "foundation/fsm/BhvFSM.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/events/MessageSender.h"

namespace NxaUtils {

std::string BhvFSM::MessageName(std::string_view state, Phase phase) {
    std::string name = "On";
    name += state;
    // Index 2 is the first character after "On"; the size test covers an empty state name. "idle"
    // with Enter gives "OnIdleEnter".
    if (name.size() > 2 && name[2] >= 'a' && name[2] <= 'z') name[2] = static_cast<char>(name[2] - 'a' + 'A');
    name += phase == Phase::Enter ? "Enter" : phase == Phase::Update ? "Update" : "Exit";
    return name;
}

bool BhvFSM::Contains(std::string_view state) const {
    return std::find(stateList.begin(), stateList.end(), state) != stateList.end();
}

void BhvFSM::Send(std::string_view state, Phase phase) {
    // Passes false, so a state without handlers is not reported as an error.
    NxaEvents::MessageSender::Send(gameObject(), MessageName(state, phase), false);
}

void BhvFSM::AddState(const std::string& state) {
    if (!state.empty() && Contains(state)) {
        engine::Log::Warning("FSM:Had added " + state);
        return;
    }
    stateList.push_back(state);
    if (stateList.size() == 1) _currentState = state;
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
    for (const std::string& s : states) AddState(s);
}

std::optional<std::string> BhvFSM::GetState(std::string_view state) const {
    if (!Contains(state)) return std::nullopt;
    return std::string(state);
}

void BhvFSM::ChangeState(const std::string& state) {
    if (!Contains(state)) {
        engine::Log::Warning("FSM:STATE " + state + " NOT IN LIST");
        return;
    }
    // Copied: a handler may change state again inside these messages.
    const std::string old = _currentState;
    // Exit handlers still see the old state as current and its full duration; enter handlers see
    // the new state and a duration of zero.
    if (!old.empty()) Send(old, Phase::Exit);
    duration = 0.0f;
    _preState = old;
    _currentState = state;
    Send(state, Phase::Enter);
    if (debug) engine::Log::Info(_preState + " > " + _currentState);
}

void BhvFSM::RemoveAllState() {
    if (!_currentState.empty()) {
        const std::string old = _currentState;
        // The state is cleared after its exit message, so handlers can still read it.
        Send(old, Phase::Exit);
        _currentState.clear();
    }
    stateList.clear();
}

void BhvFSM::Update() {
    const float step = engine::Time::deltaTime();
    // A zero time step sends no update message, just like `paused`.
    if (paused || step == 0.0f || _currentState.empty()) return;
    // Added before the message, so update handlers see a duration that includes this frame.
    duration += step;
    const std::string state = _currentState;
    Send(state, Phase::Update);
}

}  // namespace NxaUtils
