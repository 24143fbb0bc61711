/*
 * Puts an empty title and body on the shared popup frame and hands both texts to UIPopModelWindow,
 * so one layout serves any message.
 */
#include "app/templates/MessageBoxTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopModelWindow.h"

using namespace engine;

namespace templates {

GameObject* MessageBoxTemplate::Make(Transform* parent) {
    ThemeKit::Popup f = ThemeKit::PopupFrame("UIPopModelWindow", parent, {600, 480}, "");
    auto& window = f.root->AddComponent<UIPopModelWindow>();
    window.titleText = f.title;
    GameObject* body = ThemeKit::Node("text", &f.panel->transform(), {0, 30}, {540, 220});
    Text& text = ThemeKit::Label(body, "", "body", ThemeKit::Colour("text"));
    text.SetLineSpacing(1.2f);
    window.contentText = &text;
    // The button keeps a handle and tests it when pressed, so a press with no window behind it
    // does nothing.
    Handle<UIPopModelWindow> w(&window);
    ThemeKit::TextButton("ok", &f.panel->transform(), {0, -160}, {280, 100}, "red", "确定", [w] {
        if (w) w->Close();
    });
    return f.root;
}

}  // namespace templates
