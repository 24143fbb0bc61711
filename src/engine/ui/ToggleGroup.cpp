/*
 * Switches the other members off when one goes on. Toggles are held through handles and come and
 * go by Register and Unregister, which also drop handles whose toggle is gone. Toggle::Set and
 * NotifyToggleOn can call each other; the round ends because isOn_ is already set the second time.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// The member list is not copied: a copy starts empty and fills as toggles register with it.
ToggleGroup::ToggleGroup(const ToggleGroup& other) : Copyable(other), allowSwitchOff_(other.allowSwitchOff_) {}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

void ToggleGroup::Register(Toggle& t) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
    // A toggle that joins switched on takes over from the one that was on.
    if (t.isOn() && isActiveAndEnabled()) NotifyToggleOn(t, true);
}

void ToggleGroup::Unregister(const Toggle& t) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &t; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Members())
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : Members()) {
        if (t == &toggle || !t->isOn()) continue;
        // Written directly, because Set(false) can refuse while this is the last one on and the
        // new toggle is not on yet.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
    if (!toggle.isOn()) toggle.Set(true, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff_) return;
    for (Toggle* t : Members()) t->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    const auto members = Members();
    if (members.empty()) return;
    const auto on = ActiveToggles();
    if (on.empty()) {
        if (!allowSwitchOff_) members.front()->Set(true, true);
        return;
    }
    // The earliest registered toggle that is on wins: with A off and B and C on, B stays on and C
    // goes off.
    NotifyToggleOn(*on.front(), true);
}

}  // namespace engine
