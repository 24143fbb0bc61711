/*
 * Lays out the consent popup on the shared frame: a text, a row of two document buttons and below
 * it the row with refuse and agree. All four buttons report to UIPopPrivacyWindow through
 * OnButtonDown, told apart only by their word.
 */
#include "app/templates/PrivacyTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIPopPrivacyWindow.h"

using namespace engine;

namespace templates {

GameObject* PrivacyTemplate::Make(Transform* parent) {
    ThemeKit::Popup f = ThemeKit::PopupFrame("UIPopPrivacyWindow", parent, {640, 820}, "温馨提示");
    f.pop->isFadeOutDisable = false;  // asked once; made again if ever needed
    auto& window = f.root->AddComponent<UIPopPrivacyWindow>();
    Handle<UIPopPrivacyWindow> w(&window);
    // The callback stores the word as a bare pointer, so it must be a string literal or something
    // else that outlives the button.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    Transform* panel = &f.panel->transform();
    // The text box spans -50 to 290, which leaves 33 units above the document buttons, whose top
    // is at -125 + 42 = -83.
    GameObject* body = ThemeKit::Node("text", panel, {0, 120}, {570, 340});
    // Broken by hand so that neither document's name is split over two lines.
    Text& text =
        ThemeKit::Label(body,
                        "欢迎来到连连消！\n我们非常重视您的个人信息和隐私保护。\n在您开始游戏前，请仔细阅读并同意"
                        "\n《用户协议》和《隐私政策》，\n我们将严格按照约定保护您的信息安全。",
                        "body", ThemeKit::Colour("text"), TextAnchor::UpperLeft);
    text.SetLineSpacing(1.25f);
    ThemeKit::TextButton("agreement", panel, {-135, -125}, {240, 84}, "blue", "《用户协议》", press("agreement"));
    ThemeKit::TextButton("privacy", panel, {135, -125}, {240, 84}, "blue", "《隐私政策》", press("privacy"));
    ThemeKit::TextButton("cancel", panel, {-140, -280}, {240, 104}, "grey", "不同意", press("cancel"));
    ThemeKit::TextButton("agree", panel, {140, -280}, {240, 104}, "red", "同意", press("agree"));
    return f.root;
}

}  // namespace templates
