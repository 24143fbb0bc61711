#include "ui/UIManager.h"

#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "play/UIGameMain.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"

using namespace engine;

void UIManager::Awake() {
    Instance = this;
    if (hideOnStart)
        for (Transform* child : transform().GetChildren()) child->gameObject().SetActive(false);
    LockUserTouch(false);
}

void UIManager::Update() {
    // Taken only where it can be shown: a scene without the toast leaves it to the next one.
    if (GetFromPrefab<UITopMessage>() == nullptr) return;
    if (auto notice = SettingsStore::TakePlayerNotice())
        if (auto* top = GetWindow<UITopMessage>()) top->ShowMessage(*notice);
}

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIManager::LockUserTouch(bool lock) {
    GameObject* mask = mUILockMask.get();
    if (mask == nullptr) return;
    mask->transform().SetAsLastSibling();
    mask->SetActive(lock);
}

bool UIManager::IsLeaving(const GameObject& window) {
    if (window.IsPendingDestroy()) return true;
    const auto* pop = window.GetComponent<UIPopAnimate>();
    return pop != nullptr && pop->isDestroyScheduled();
}

GameObject* UIManager::Make(const Template& templ) {
    GameObject* made = templ.Instantiate(&transform());
    if (made == nullptr) return nullptr;
    Transform& t = made->transform();
    if (t.parent() != &transform()) t.SetParent(&transform(), false);
    t.SetAsLastSibling();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    if (auto* rect = made->GetComponent<RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // The top bar and the HUD made while windows are open go under them: a level started under
    // an open window must not draw its HUD over that window. Toasts stay on top.
    const auto underlay = [](const GameObject& go) {
        return go.GetComponent<UITopState>() != nullptr || go.GetComponent<UIGameMain>() != nullptr;
    };
    if (underlay(*made)) {
        int below = 0;
        for (Transform* child : transform().GetChildren()) {
            if (&child->gameObject() == made || !underlay(child->gameObject())) break;
            ++below;
        }
        t.SetSiblingIndex(below);
    }
    made->SetActive(true);
    return made;
}
