#pragma once
// An on/off switch: a primary click flips it while interactable. Its graphic (a check mark) is
// shown only while on. In a ToggleGroup, turning one on turns the others off.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Copyable<Toggle, Selectable>, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Tells onValueChanged when the value changes. In a group that must keep one toggle on, the
    // last one on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
