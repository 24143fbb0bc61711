#include "app/templates/TopMessageTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/UITopMessage.h"

using namespace engine;

namespace templates {

GameObject* TopMessageTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UITopMessage", parent);
    auto& window = root->AddComponent<UITopMessage>();
    // Below the middle of the screen: clear of the balance, title and close button of the window
    // a message is about, and of the top bar.
    GameObject* panel = ThemeKit::Node("message", &root->transform(), {0, -100}, {600, 110});
    ThemeKit::Picture(panel, "toast").SetRaycastTarget(false);
    auto& group = panel->AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    GameObject* text = ThemeKit::Node("text", &panel->transform(), {0, 0}, {560, 90});
    ThemeKit::Label(text, "", "body", ThemeKit::Colour("white"));
    panel->SetActive(false);
    window.message = &panel->transform();
    return root;
}

}  // namespace templates
