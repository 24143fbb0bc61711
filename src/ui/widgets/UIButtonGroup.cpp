/*
 * Adds a press listener to each child present at Awake, creating missing buttons, and raises the
 * one event that mode selects.
 */
#include "ui/widgets/UIButtonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using namespace engine;

void UIButtonGroup::Awake() {
    lastSelectIndex = 0;
    Handle<UIButtonGroup> self(this);
    for (Transform* child : transform().GetChildren()) {
        GameObject& go = child->gameObject();
        auto* button = go.GetComponent<Button>();
        if (button == nullptr) button = &go.AddComponent<Button>();
        Handle<GameObject> target(&go);
        button->onClick().AddListener([self, target] {
            if (self && target) self->OnButtonClick(*target);
        });
    }
}

void UIButtonGroup::OnButtonClick(GameObject& obj) {
    // The place is read at the press, so reordered children report their current index, and it is
    // stored before the event for listeners to read.
    lastSelectIndex = obj.transform().GetSiblingIndex();
    lastSelectGameobject = &obj;
    if (mode == Mode::Index) {
        OnButtonDownIndex.Invoke(lastSelectIndex);
    } else {
        OnButtonDown.Invoke(obj.name());
    }
}
