/*
 * Applies the state computed by the base class to a child in one of four ways, and finds children
 * by index or by their active flag.
 */
#include "ui/widgets/UISwitchChild.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/widgets/UIColorIndex.h"
#include "ui/widgets/UIFrameIndex.h"

using namespace engine;

void UISwitchChild::UpdateChild(Transform& child, bool state) {
    GameObject& go = child.gameObject();
    switch (action) {
        case ACTION::OBJECT_ACTIVE: go.SetActive(state); break;
        case ACTION::FRAME_INDEX:
            if (auto* f = go.GetComponent<UIFrameIndex>()) f->SetIndex(state ? 1 : 0);
            break;
        case ACTION::COLOR_INDEX:
            if (auto* c = go.GetComponent<UIColorIndex>()) c->SetIndex(state ? 1 : 0);
            break;
        // The object stays active and only its scale changes; turning it on sets scale one,
        // whatever scale the child had before.
        case ACTION::SCALE_ZERO: child.SetLocalScale(state ? Vector3::one() : Vector3{}); break;
    }
}

Vector3 UISwitchChild::GetChildPosition(int index) const {
    const Transform& p = Parent();
    const int c = p.childCount();
    if (c == 0) return {};
    // An index outside the range takes the nearest child: with 4 children, 9 becomes 3, which is
    // child 0 when reversed.
    index = std::clamp(index, 0, c - 1);
    Transform* child = p.GetChild(isReverse ? c - 1 - index : index);
    return child ? child->position() : Vector3{};
}

GameObject* UISwitchChild::GetCurrentChild() const {
    // When counting, the index is a number of children, so a count of 3 means child 2.
    const int k = mode == MODE::DISPLAY_COUNT ? _index - 1 : _index;
    Transform* child = transform().GetChild(k);
    return child ? &child->gameObject() : nullptr;
}

GameObject* UISwitchChild::GetActiveChild() const {
    for (Transform* child : transform().GetChildren())
        if (child->gameObject().activeSelf()) return &child->gameObject();
    return nullptr;
}
