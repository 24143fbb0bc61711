/*
 * Taps a music and a sound toggle through the event system and checks that each tap shows up in
 * the switch state, the icon frame, the stored setting and the number of "click" plays. SetUp
 * seeds the store and the click clip first, then builds the block, so the component starts from
 * known settings. The test is one running sequence: the click count carries over from press to
 * press, so reordering the presses changes the expected totals.
 */
#include "ui/screens/UISettingButton.h"

#include "TestSprites.h"
#include "UiWindowScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/resources/AssetWriter.h"
#include "foundation/audio/AudioManager.h"
#include "support/AssetsSandbox.h"
#include "support/SharedStoreSandbox.h"
#include "ui/widgets/UIFrameIndex.h"

namespace uitest {
namespace {

using NxaUtils::AudioManager;

class UISettingButtonTest : public UiWindowScene {
protected:
    void SetUp() override {
        UiWindowScene::SetUp();
        AudioBackend::Install(nullptr);
        audio = HeadlessAudioBackend::Installed();
        assets.Put("audio/se/click.wav", asset_writer::Wav(1000, 1, 200));
        // Opposite starting values, so a block that mixed up its two switches would fail the first
        // two checks.
        store.Store().SetInt(AudioManager::kSoundKey, 1);
        store.Store().SetInt(AudioManager::kMusicKey, 0);
        // Delays the component's creation to the end of SetUp, when both button pointers below are
        // set.
        BuildScope scope;
        GameObject* go = Box("toggles", &canvasObject->transform(), {0, 0}, {400, 200});
        block = &go->AddComponent<UISettingButton>();
        block->mToggleMusic = &Toggle("music", go, {-100, 0});
        block->mToggleSound = &Toggle("sound", go, {100, 0});
    }
    void TearDown() override {
        UiWindowScene::TearDown();
        AudioBackend::Install(nullptr);
    }
    Button& Toggle(const char* name, GameObject* parent, Vector2 at) {
        GameObject* b = Box(name, &parent->transform(), at, {120, 120});
        b->AddComponent<Image>();
        GameObject* icon = Box("icon", &b->transform(), {0, 0}, {80, 80});
        icon->AddComponent<Image>().SetRaycastTarget(false);
        // Frame 0 is off and frame 1 is on, so Frame() reads directly as the switch state.
        icon->AddComponent<UIFrameIndex>().sprites = {NamedSprite("off"), NamedSprite("on")};
        return b->AddComponent<Button>();
    }
    int Frame(Button* b) { return b->GetComponentInChildren<UIFrameIndex>()->index(); }
    void Press(Button* b) { Tap(Centre(*b->GetComponent<RectTransform>())); }
    int Clicks() { return audio->PlayCount("click"); }

    AssetsSandbox assets;
    SharedStoreSandbox store;
    HeadlessAudioBackend* audio = nullptr;
    UISettingButton* block = nullptr;
};

TEST_F(UISettingButtonTest, TogglesShowTheSwitchesAndTheSoundClickIsHeardOnce) {
    EXPECT_EQ(Frame(block->mToggleMusic.get()), 0) << "music was off";
    EXPECT_EQ(Frame(block->mToggleSound.get()), 1);

    Press(block->mToggleSound.get());  // off: the click before the switch is heard
    EXPECT_FALSE(block->soundState());
    EXPECT_EQ(Frame(block->mToggleSound.get()), 0);
    EXPECT_EQ(Clicks(), 1);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.Store().GetInt(AudioManager::kSoundKey, -1), 0);

    Press(block->mToggleSound.get());  // on: only the click after the switch is heard
    EXPECT_TRUE(block->soundState());
    // One more than before; a click on both sides of the switch would give 3.
    EXPECT_EQ(Clicks(), 2);

    Press(block->mToggleMusic.get());
    EXPECT_TRUE(block->musicState());
    EXPECT_EQ(Frame(block->mToggleMusic.get()), 1);
    EXPECT_EQ(store.Store().GetInt(AudioManager::kMusicKey, -1), 1);
    EXPECT_EQ(Clicks(), 3);
}

}  // namespace
}  // namespace uitest
