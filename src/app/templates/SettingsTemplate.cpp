/*
 * Builds the settings window on the common pop-up frame and gives UIGameSettings its audio
 * switches and version label. Both the switches and the buttons report to that component through
 * one handle, which is tested before each call.
 */
#include "app/templates/SettingsTemplate.h"

#include "app/templates/AudioSwitchRow.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "ui/screens/UIGameSettings.h"

using namespace engine;

namespace templates {

GameObject* SettingsTemplate::Make(Transform* parent) {
    ThemeKit::Popup f = ThemeKit::PopupFrame("UIGameSettings", parent, {600, 700}, "设置");
    auto& window = f.root->AddComponent<UIGameSettings>();
    Handle<UIGameSettings> w(&window);
    Transform* panel = &f.panel->transform();
    AudioSwitchRow::Make(panel, {0, 150}, window.switches, [w](const std::string& type) {
        if (w) w->OnSettingsToggle(type);
    });
    // Makes a click handler for a given word. The lambda keeps the bare pointer, so pass string
    // literals, which outlive the button.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    ThemeKit::TextButton("agreement", panel, {-130, -60}, {230, 90}, "blue", "用户协议", press("agreement"));
    ThemeKit::TextButton("privacy", panel, {130, -60}, {230, 90}, "blue", "隐私政策", press("privacy"));
    ThemeKit::TextButton("close", panel, {0, -180}, {360, 104}, "red", "关闭", press("close"));
    GameObject* version = ThemeKit::Node("version", panel, {0, -290}, {500, 40});
    // Starts empty; the window gets the pointer to fill it.
    window.versionText = &ThemeKit::Label(version, "", "tiny", ThemeKit::Colour("greyDark"));
    return f.root;
}

}  // namespace templates
