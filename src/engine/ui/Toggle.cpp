/*
 * Flips a switch, keeps its graphic in step and tells listeners. Clicks and both setters meet in
 * Set, which consults the group first. OnEnable and SetGroup register the toggle with its group,
 * OnDisable and OnDestroy take it out, and isOn_ is kept meanwhile, so a toggle enabled again
 * while on takes over the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    const bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (!on && inGroup && !g->allowSwitchOff()) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Stored before NotifyToggleOn, which would call Set again on a toggle that is not yet on. The
    // others go off inside that call, so their false events come before this toggle's true.
    isOn_ = on;
    if (on && inGroup) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) group->Register(*this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Primary || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic_ = map.Remap(graphic_);
    group_ = map.Remap(group_);
}

}  // namespace engine
