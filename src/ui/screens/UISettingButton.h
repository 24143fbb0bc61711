#pragma once
// A reusable block of music and sound toggles; each toggle's frame shows off (0) or on (1).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

class UISettingButton : public engine::Component {
public:
    engine::Handle<engine::Button> mToggleMusic;
    engine::Handle<engine::Button> mToggleSound;
    engine::Handle<engine::Button> mToggleVibration;
    engine::Handle<engine::Button> mButtonRestore;

    bool musicState() const;
    void SetMusicState(bool on);
    bool soundState() const;
    void SetSoundState(bool on);

    void OnToggleMusic();
    // Switching sound on clicks once more, so it is heard.
    void OnToggleSound();
    void OnRestore() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};
