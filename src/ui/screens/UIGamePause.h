#pragma once
// The pause window over a level: music and sound switches, resume, replay and home.
#include <string>

#include "engine/core/Component.h"
#include "ui/screens/UIAudioSwitches.h"

class UIGamePause : public engine::Component {
public:
    UIAudioSwitches switches;

    void Init();
    void Close();
    void UpdateSettingState() { switches.UpdateSettingState(); }
    void OnSettingsToggle(const std::string& type) { switches.OnSettingsToggle(type); }
    // "close", "replay", "home".
    void OnButtonDown(const std::string& type);
};
