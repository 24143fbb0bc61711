/*
 * Flips the music and sound settings held by AudioManager and redraws both buttons from them. No
 * copy of the state is kept here, so windows sharing this class agree after a refresh.
 */
#include "ui/screens/UIAudioSwitches.h"

#include "foundation/audio/AudioManager.h"
#include "ui/widgets/UIGrayEffect.h"

using NxaUtils::AudioManager;

namespace {

// Factor 0 shows normal colours, 1 full grey.
void Grey(UIGrayEffect* effect, bool on) {
    if (effect == nullptr) return;
    effect->SetEffectFactor(on ? 0.0f : 1.0f);
    effect->SetColorFactor(on ? 0.0f : 1.0f);
}

}  // namespace

void UIAudioSwitches::UpdateSettingState() {
    AudioManager& audio = AudioManager::Instance();
    Grey(buttonMusic.get(), audio.canPlayMusic);
    Grey(buttonSound.get(), audio.canPlaySound);
}

void UIAudioSwitches::OnSettingsToggle(const std::string& type) {
    AudioManager& audio = AudioManager::Instance();
    if (type == "music") {
        audio.SetMusicOpen(!audio.canPlayMusic, true);
    } else if (type == "sound") {
        audio.SetSoundOpen(!audio.canPlaySound);
    } else {
        // Leaves before the refresh, as nothing changed.
        return;
    }
    UpdateSettingState();
}
