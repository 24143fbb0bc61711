/*
 * Works out an on or off state for each child from one index and leaves the effect to the derived
 * class's UpdateChild.
 */
#include "ui/widgets/UISwitchBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

void UISwitchBase::Awake() {
    if (!parent) parent = &transform();
}

Transform& UISwitchBase::Parent() const {
    Transform* p = parent.get();
    return p ? *p : transform();
}

int UISwitchBase::GetMaxIndex() const { return Parent().childCount(); }

void UISwitchBase::SetIndex(int index) {
    Transform& p = Parent();
    const int c = p.childCount();
    index = std::clamp(index, 0, std::max(0, mode == MODE::SELECT_ONE ? c - 1 : c));
    for (int j = 0; j < c; ++j) {
        Transform* child = p.GetChild(isReverse ? c - 1 - j : j);
        // With four children and index 2, SELECT_ONE turns on child 2, DISPLAY_COUNT children 0
        // and 1, HIDE_COUNT children 2 and 3.
        const bool state =
            mode == MODE::SELECT_ONE ? j == index : (mode == MODE::DISPLAY_COUNT ? j < index : j >= index);
        UpdateChild(*child, state);
    }
    _index = index;
}
