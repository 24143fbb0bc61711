#pragma once
// Keeps at most one of its toggles on. Unless allowSwitchOff, one stays on: the group turns its
// first toggle on when it starts with none, and refuses to turn the last one off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Copyable<ToggleGroup> {
public:
    ToggleGroup() = default;
    // A copy starts without members; copied toggles join it themselves.
    ToggleGroup(const ToggleGroup& other);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Only when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);
    // Turns one toggle on and the others off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(const Toggle& t);
    std::vector<Toggle*> Members() const;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
