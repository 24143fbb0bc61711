#include "ui/widgets/UILayoutFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

void UILayoutFill::Awake() {
    int n = maxCount;
    const GameObject* first = nullptr;
    if (!prefab) {
        if (Transform* c = transform().GetChild(0)) first = &c->gameObject();
        --n;
    }
    if (!prefab && first == nullptr) {
        Log::Error("Need set a prefab Gameobject for{}", name());
        return;
    }
    for (int i = 0; i < n; ++i) {
        GameObject* copy = first ? Instantiate(*first, &transform()) : prefab.Instantiate(&transform());
        if (copy) copy->SetName(first ? first->name() : prefab.name());
    }
}
