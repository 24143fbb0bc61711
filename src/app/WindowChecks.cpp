/*
 * Judges a window by the components on the object itself: three screen types make it a backdrop,
 * and without a CanvasGroup it counts as taking taps.
 */
#include "app/WindowChecks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "play/UIGameMain.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"

namespace app {

bool IsBackdrop(const engine::GameObject& window) {
    return window.GetComponent<UITopState>() || window.GetComponent<UIGameMain>() ||
           window.GetComponent<UITopMessage>();
}

bool TakesTaps(const engine::GameObject& window) {
    const auto* group = window.GetComponent<engine::CanvasGroup>();
    return !group || group->blocksRaycasts();
}

}  // namespace app
