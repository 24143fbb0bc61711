/*
 * Keeps the scene's windows as children of one root, where a later sibling lies over an earlier
 * one. A request first looks for a child of the wanted kind that is not on its way out, and only
 * then has Make copy the template and place it by layer. Update hands stored notices to the toast.
 * LateUpdate compares the present children with covers_ to hide or free the panels under the
 * topmost backdrop.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopAnimate.h"

using namespace engine;

void UIManager::Awake() {
    Instance = this;
    if (hideOnStart)
        for (Transform* child : transform().GetChildren()) child->gameObject().SetActive(false);
    LockUserTouch(false);
}

void UIManager::Update() {
    // Taken only where it can be shown: a scene without the toast leaves it to the next one.
    const auto toast = std::find_if(mPrefabList.begin(), mPrefabList.end(), [](const Prefab& p) { return p.toast; });
    if (toast == mPrefabList.end()) return;
    if (auto notice = SettingsStore::TakePlayerNotice())
        if (GameObject* window = Open(*toast)) toast->toast(*window)->ShowMessage(*notice);
}

// The list is searched in order, so an object that matches two entries gets the layer of the
// first.
UIManager::Layer UIManager::LayerOf(const GameObject& window) const {
    for (const Prefab& p : mPrefabList)
        if (p.find(window) != nullptr) return p.layer;
    return Layer::Normal;
}

GameObject* UIManager::Open(const Prefab& prefab) {
    for (Transform* child : transform().GetChildren()) {
        GameObject& go = child->gameObject();
        if (IsLeaving(go) || prefab.find(go) == nullptr) continue;
        go.SetActive(true);
        return &go;
    }
    return Make(prefab.templ);
}

void UIManager::LateUpdate() { CoverLowerPanels(); }

void UIManager::CoverLowerPanels() {
    // A smaller window over a bigger one would otherwise show the lower one's close button and
    // edges around it, dimmed, as if they were its own.
    const auto panelOf = [](const GameObject& go) -> GameObject* {
        const auto* pop = go.GetComponent<UIPopAnimate>();
        return pop != nullptr && pop->darkImage.alive() ? pop->content.get() : nullptr;
    };
    std::vector<GameObject*> covered;
    bool above = false;
    const auto& children = transform().GetChildren();
    // Walks from the top child down. The first backdrop window that is not closing sets above, and
    // the panels met after it are covered. With backdrop windows A, B, C from bottom to top, C
    // covers A and B; once C starts closing, B takes over and only A stays covered.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        if (!go.activeInHierarchy() || IsLeaving(go)) continue;
        GameObject* panel = panelOf(go);
        if (panel == nullptr) continue;
        if (above)
            covered.push_back(panel);
        else if (!go.GetComponent<UIPopAnimate>()->isClosing())
            above = true;
    }
    const auto isCovered = [&covered](const GameObject* panel) {
        return std::find(covered.begin(), covered.end(), panel) != covered.end();
    };
    std::vector<Handle<CanvasGroup>> kept;
    for (Handle<CanvasGroup>& cover : covers_) {
        CanvasGroup* group = cover.get();
        if (group == nullptr) continue;
        // Taking an already hidden panel out of covered leaves just the panels that still need a
        // group, so none gets a second one.
        if (isCovered(&group->gameObject())) {
            covered.erase(std::find(covered.begin(), covered.end(), &group->gameObject()));
            kept.push_back(cover);
        } else {
            // Disabled first, so the panel shows again whenever the destruction itself takes
            // place.
            group->SetEnabled(false);
            Destroy(group);
        }
    }
    for (GameObject* panel : covered) {
        auto& group = panel->AddComponent<CanvasGroup>();
        group.SetAlpha(0);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        kept.emplace_back(&group);
    }
    covers_ = std::move(kept);
}

void UIManager::OnDestroy() {
    // A newer manager may already have set Instance in its Awake; the old one must not clear it.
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
    // UIPopAnimate destroys its window with a delay. Until then the object is still a child here,
    // and handing it out would give the caller a window about to vanish.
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
    const auto underlay = [this](const GameObject& go) { return LayerOf(go) == Layer::Under; };
    if (underlay(*made)) {
        // Counts the leading Under children to find the new one's place. With the children top
        // bar, home, new HUD, below ends at 1 and the HUD moves in between the top bar and the
        // home.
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
