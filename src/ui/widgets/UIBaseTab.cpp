/*
 * Keeps one selected child index. Presses, ToggleTab, NextTab and BackTab all meet in
 * _OnButtonDown, and the derived class draws the result through UpdateTabState.
 */
#include "ui/widgets/UIBaseTab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

using namespace engine;

void UIBaseTab::Init() {
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIBaseTab::UpdateBindEvent() {
    Handle<UIBaseTab> self(this);
    for (Transform* child : transform().GetChildren()) {
        GameObject& go = child->gameObject();
        auto* button = go.GetComponent<Button>();
        if (button == nullptr) button = &go.AddComponent<Button>();
        // Clearing first lets the binding be repeated without doubled presses, but also drops
        // listeners added elsewhere.
        button->onClick().RemoveAllListeners();
        Handle<Transform> tab(child);
        button->onClick().AddListener([self, tab] {
            if (self && tab) self->_OnButtonDown(tab->GetSiblingIndex());
        });
    }
}

void UIBaseTab::_OnButtonDown(int index) {
    // NextTab on the last tab clamps back to it and returns below without an event.
    index = std::clamp(index, 0, std::max(0, transform().childCount() - 1));
    if (index == curIndex) return;
    // Stored before the event, so listeners already read the new curIndex.
    curIndex = index;
    onTabChange.Invoke(index);
    _UpdateTab(index);
    OnButtonDown(index);
}

void UIBaseTab::_UpdateTab(int index) {
    for (Transform* child : transform().GetChildren())
        UpdateTabState(child->gameObject(), child->GetSiblingIndex() == index);
}
