#include "ui/widgets/UIPageHandle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void UIPageHandle::Init(int /*page*/, int pageMax) {
    for (Transform* dot : transform().GetChildren()) dot->gameObject().SetActive(true);
    if (pageMax > transform().childCount()) {
        GameObject& first = transform().GetChild(0)->gameObject();
        while (transform().childCount() < pageMax) {
            GameObject* copy = Instantiate(first, &transform());
            copy->transform().SetLocalScale({1, 1, 1});
            copy->transform().SetLocalEulerAngles({0, 0, 0});
        }
    } else {
        for (Transform* dot : transform().GetChildren())
            if (dot->GetSiblingIndex() >= pageMax) dot->gameObject().SetActive(false);
    }
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIPageHandle::UpdateTabState(GameObject& handle, bool isSelected) {
    Transform* inner = handle.transform().GetChild(0);
    Graphic* g = inner ? inner->gameObject().GetComponent<Graphic>() : handle.GetComponent<Graphic>();
    if (g == nullptr) return;
    g->SetColor(isSelected ? Color::white() : Color(1, 1, 1, 0.6f));
}

void UIPageHandle::OnButtonDown(int index) {
    if (Transform* dot = transform().GetChild(index)) Tweens::PunchScale(*dot, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
}
