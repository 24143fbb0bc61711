#pragma once
// The music and sound switches shared by the pause and settings windows: each button greys out
// while its switch is off.
#include <string>

#include "engine/core/Handle.h"

class UIGrayEffect;

class UIAudioSwitches {
public:
    engine::Handle<UIGrayEffect> buttonMusic;
    engine::Handle<UIGrayEffect> buttonSound;

    void UpdateSettingState();
    // "music" or "sound" flips that switch; anything else does nothing.
    void OnSettingsToggle(const std::string& type);
};
