#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace NxaUtils {

// Named states; a change sends "On<State>Exit" for the old state and "On<State>Enter" for the
// new one to the components of this scene object, and "On<State>Update" every frame.
class BhvFSM : public engine::Copyable<BhvFSM> {
public:
    enum class Phase { Enter, Update, Exit };
    // "On" + the state with its first character upper case + the phase: OnIdleEnter.
    static std::string MessageName(std::string_view state, Phase phase);

    std::vector<std::string> stateList;
    bool debug = false;
    float duration = 0.0f;
    bool paused = false;

    // The first state added becomes current without an enter message.
    void AddState(const std::string& state);
    void AddStates(const std::vector<std::string>& states);
    std::optional<std::string> GetState(std::string_view state) const;
    bool CompareState(std::string_view state) const { return _currentState == state; }
    // A state not in the list is logged and refused: the machine stays where it is.
    void ChangeState(const std::string& state);
    // Exits and re-enters the current state.
    void ResetState() { ChangeState(_currentState); }
    void RemoveAllState();

    const std::string& currentState() const { return _currentState; }
    const std::string& preState() const { return _preState; }

protected:
    void Update() override;

private:
    bool Contains(std::string_view state) const;
    void Send(std::string_view state, Phase phase);

    std::string _currentState;
    std::string _preState;
};

}  // namespace NxaUtils
