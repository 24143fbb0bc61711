/*
 * Switches each direct child on or off by whether its name or sibling index is in the given list,
 * so an empty list hides them all.
 */
#include "ui/widgets/UIDisplayList.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

// Tests the child's own flag, so children count even while a parent is switched off.
void UIDisplayList::UpdateDisplayChild(const std::function<void(GameObject&)>& updateAction) {
    for (Transform* child : transform().GetChildren())
        if (child->gameObject().activeSelf()) updateAction(child->gameObject());
}

void UIDisplayList::SetDisplay(const std::vector<std::string>& nameList) {
    for (Transform* child : transform().GetChildren()) {
        GameObject& go = child->gameObject();
        go.SetActive(std::find(nameList.begin(), nameList.end(), go.name()) != nameList.end());
    }
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexList) {
    for (Transform* child : transform().GetChildren())
        child->gameObject().SetActive(std::find(indexList.begin(), indexList.end(), child->GetSiblingIndex()) !=
                                      indexList.end());
}
