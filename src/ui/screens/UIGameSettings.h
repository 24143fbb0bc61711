#pragma once
// The settings window outside a level: music and sound switches, the version, the documents.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/screens/UIAudioSwitches.h"

namespace engine {
class Text;
}

class UIGameSettings : public engine::Component {
public:
    UIAudioSwitches switches;
    engine::Handle<engine::Text> versionText;

    void Init();
    void Close();
    void UpdateSettingState() { switches.UpdateSettingState(); }
    void OnSettingsToggle(const std::string& type) { switches.OnSettingsToggle(type); }
    // "agreement", "privacy", "rule", "close", "replay", "home".
    void OnButtonDown(const std::string& type);
};
