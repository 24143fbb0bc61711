#pragma once
// Turns the children of a scene object into a row of tabs, one selected at a time. A press on a
// child selects it; derived classes draw a tab as selected or not.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

class UIBaseTab : public engine::Component {
public:
    using TabChangeEvent = engine::UiEvent<int>;
    using TabUpdateEvent = engine::UiEvent<engine::GameObject*, bool>;

    TabChangeEvent onTabChange;
    int curIndex = 0;

    virtual void Init();
    // Called after every change of selection.
    virtual void OnButtonDown(int index) {}

    void ToggleTab(int index) { _OnButtonDown(index); }
    void NextTab() { _OnButtonDown(curIndex + 1); }
    void BackTab() { _OnButtonDown(curIndex - 1); }
    // Draws the tabs for `index` only: no event, the selection stays.
    void ForceUpdateDisplay(int index) { _UpdateTab(index); }

protected:
    UIBaseTab() = default;
    virtual void UpdateTabState(engine::GameObject& tab, bool isSelected) = 0;
    // Every child's button selects that child (its place at the time of the press).
    void UpdateBindEvent();
    void _OnButtonDown(int index);
    void _UpdateTab(int index);
};
