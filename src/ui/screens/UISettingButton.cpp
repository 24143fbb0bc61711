/*
 * Ties two toggle buttons to the audio manager, which alone holds the music and sound state. Awake
 * draws the frames and subscribes to the clicks; a click reads the manager's flag, hands the
 * opposite to the setter, and the setter updates both manager and frame. Settings are saved when
 * the component is destroyed.
 */
#include "ui/screens/UISettingButton.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioManager.h"
#include "ui/widgets/UIFrameIndex.h"

using namespace engine;
using NxaUtils::AudioManager;

namespace {

void ShowFrame(Button* button, bool on) {
    if (button == nullptr) return;
    if (auto* frame = button->gameObject().GetComponentInChildren<UIFrameIndex>(true)) frame->SetIndex(on ? 1 : 0);
}

}  // namespace

void UISettingButton::Awake() {
    Handle<UISettingButton> self(this);
    // Gives the manager the value it already has, which brings the button's frame in line with it.
    SetMusicState(AudioManager::Instance().canPlayMusic);
    if (Button* b = mToggleMusic.get())
        b->onClick().AddListener([self] {
            if (self) self->OnToggleMusic();
        });
    SetSoundState(AudioManager::Instance().canPlaySound);
    if (Button* b = mToggleSound.get())
        b->onClick().AddListener([self] {
            if (self) self->OnToggleSound();
        });
}

bool UISettingButton::musicState() const { return AudioManager::Instance().canPlayMusic; }
bool UISettingButton::soundState() const { return AudioManager::Instance().canPlaySound; }

void UISettingButton::SetMusicState(bool on) {
    AudioManager::Instance().SetMusicOpen(on, true);
    ShowFrame(mToggleMusic.get(), on);
}

void UISettingButton::SetSoundState(bool on) {
    AudioManager::Instance().SetSoundOpen(on);
    ShowFrame(mToggleSound.get(), on);
}

void UISettingButton::OnToggleMusic() {
    AudioManager::Instance().Play("click", 1, false);
    SetMusicState(!musicState());
}

void UISettingButton::OnToggleSound() {
    // Played while the old state still holds, so the press that turns sound off is heard too.
    AudioManager::Instance().Play("click", 1, false);
    SetSoundState(!soundState());
    if (soundState()) AudioManager::Instance().Play("click", 1, false);
}

void UISettingButton::OnDestroy() { SettingsStore::Shared().Save(); }
