/*
 * Fills the shared popup frame with the audio switches and three buttons, and passes each press or
 * toggle to UIGamePause by name.
 */
#include "app/templates/PauseTemplate.h"

#include "app/templates/AudioSwitchRow.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "ui/screens/UIGamePause.h"

using namespace engine;

namespace templates {

GameObject* PauseTemplate::Make(Transform* parent) {
    ThemeKit::Popup f = ThemeKit::PopupFrame("UIGamePause", parent, {600, 760}, "游戏暂停");
    auto& window = f.root->AddComponent<UIGamePause>();
    Handle<UIGamePause> w(&window);
    Transform* panel = &f.panel->transform();
    AudioSwitchRow::Make(panel, {0, 170}, window.switches, [w](const std::string& type) {
        if (w) w->OnSettingsToggle(type);
    });
    // Calling press with a word returns the button's callback: press("home") gives one that calls
    // OnButtonDown("home"). Only the pointer to the word is kept, so pass string literals, which
    // outlive the button.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    ThemeKit::TextButton("close", panel, {0, -20}, {400, 104}, "green", "继续游戏", press("close"));
    ThemeKit::TextButton("replay", panel, {0, -140}, {400, 104}, "gold", "重新开始", press("replay"));
    ThemeKit::TextButton("home", panel, {0, -260}, {400, 104}, "red", "返回首页", press("home"));
    return f.root;
}

}  // namespace templates
