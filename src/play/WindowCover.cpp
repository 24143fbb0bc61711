/*
 * Filters the UI manager's child windows: one is in the way when it is active, on a layer other
 * than Normal and taking taps. TopWindow returns the last such child, while HoldsLevelClock needs
 * just one, or a showing level banner. Without a UI manager nothing is in the way.
 */
#include "play/WindowCover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "play/UIGameMain.h"
#include "ui/UIManager.h"

bool WindowCover::IsBackdrop(const engine::GameObject& window) {
    return UIManager::Instance && UIManager::Instance->LayerOf(window) != UIManager::Layer::Normal;
}

bool WindowCover::TakesTaps(const engine::GameObject& window) {
    const auto* group = window.GetComponent<engine::CanvasGroup>();
    return !group || group->blocksRaycasts();
}

engine::GameObject* WindowCover::TopWindow() {
    if (!UIManager::Instance) return nullptr;
    const auto children = UIManager::Instance->transform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& window = (*it)->gameObject();
        if (window.activeInHierarchy() && !IsBackdrop(window) && TakesTaps(window)) return &window;
    }
    return nullptr;
}

bool WindowCover::HoldsLevelClock() {
    if (!UIManager::Instance) return false;
    for (engine::Transform* child : UIManager::Instance->transform().GetChildren()) {
        const engine::GameObject& window = child->gameObject();
        if (!window.activeInHierarchy()) continue;
        // Tested before the backdrop and tap filter, so a showing banner holds the clock even on a
        // window that the filter would skip.
        if (const auto* hud = window.GetComponent<UIGameMain>(); hud && hud->LevelBannerShowing()) return true;
        if (!IsBackdrop(window) && TakesTaps(window)) return true;
    }
    return false;
}
