/*
 * Runs the audio manager against a headless backend that records every play, with generated WAV
 * files and a sandboxed settings store. Tests call the manager, let engine time pass with RunFor
 * and then look at two things: Voice for what is sounding now and Plays for how often a clip was
 * started. Effects last half a second and music a minute, so short runs end the effects while the
 * music goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/AssetWriter.h"
#include "foundation/audio/AudioManager.h"
#include "support/AssetsSandbox.h"
#include "support/EngineSandbox.h"
#include "support/SharedStoreSandbox.h"

namespace {

using engine::HeadlessAudioBackend;
using NxaUtils::AudioManager;

// 16-bit mono at 1000 Hz: 2000 bytes per second.
std::string WavOfSeconds(float seconds) {
    // The last argument is a size in bytes, so 0.5 seconds become 1000 bytes and a minute 120000.
    return asset_writer::Wav(1000, 1, static_cast<std::uint32_t>(seconds * 2000));
}

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Drops the backend of an earlier test before a new one is fetched, so that no plays are
        // carried over into the counts.
        engine::AudioBackend::Install(nullptr);
        backend = HeadlessAudioBackend::Installed();
        for (const char* se : {"click", "coin", "firework"})
            assets.Put(std::string("audio/se/") + se + ".wav", WavOfSeconds(0.5f));
        assets.Put("audio/bgm/bgm1.wav", WavOfSeconds(60));
        assets.Put("audio/bgm/bgm2.wav", WavOfSeconds(60));
    }

    // Gives a copy of the first sounding voice with this clip, or nothing once it has ended. The
    // copy is a snapshot, so tests ask again after time has passed.
    std::optional<HeadlessAudioBackend::Voice> Voice(const std::string& clip) const {
        for (const auto& v : backend->PlayingVoices())
            if (v.clip == clip) return v;
        return std::nullopt;
    }
    // Counts starts, not sounding voices, so a clip that has ended is still included.
    int Plays(const std::string& clip) const { return backend->PlayCount(clip); }

    EngineSandbox engine;
    AssetsSandbox assets;
    SharedStoreSandbox store;
    HeadlessAudioBackend* backend = nullptr;
};

TEST_F(AudioManagerTest, FirstAccessMakesOneSurvivingObjectWithTwoSources) {
    engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.gameObject().name(), "[AudioManager]");
    EXPECT_FALSE(audio.curAudioSE->loop());
    EXPECT_TRUE(audio.curAudioBGM->loop());
    engine::SceneManager::LoadScene("Game");
    // The scene change needs a frame; the manager's object must then still be found and be the
    // same instance.
    engine.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("[AudioManager]"), &audio.gameObject());
    EXPECT_EQ(&AudioManager::Instance(), &audio);
}

TEST_F(AudioManagerTest, SwitchesAreStoredAndReadAtCreation) {
    EXPECT_TRUE(AudioManager::Instance().canPlaySound);
    EXPECT_TRUE(AudioManager::Instance().canPlayMusic);
    AudioManager::Instance().SetSoundOpen(false);
    // The fallback of -1 tells a missing key from a stored 0, so this proves that the switch was
    // written.
    EXPECT_EQ(store.Store().GetInt("_can_play_sound", -1), 0);
    AudioManager::Instance().SetMusicOpen(false, true);
    EXPECT_EQ(store.Store().GetInt("_can_play_music", -1), 0);

    // With the object gone the next Instance() builds a new manager, and the reopened store makes
    // it read what was saved instead of values kept in memory.
    engine::DestroyImmediate(&AudioManager::Instance().gameObject());
    store.Reopen();
    EXPECT_FALSE(AudioManager::Instance().canPlaySound);
    EXPECT_FALSE(AudioManager::Instance().canPlayMusic);
    AudioManager::Instance().SetSoundOpen(true);
    EXPECT_EQ(store.Store().GetInt("_can_play_sound", -1), 1);
}

TEST_F(AudioManagerTest, EffectsOverlapAtTheirOwnVolume) {
    AudioManager& audio = AudioManager::Instance();
    audio.Play("click");
    audio.Play("firework", 0.5f);
    audio.Play("click");
    EXPECT_EQ(Plays("click"), 2);
    EXPECT_FLOAT_EQ(Voice("firework")->volume, 0.5f);
    EXPECT_TRUE(audio.IsPlayingSE());
    // Longer than the half second of a clip, so all the effects have run out.
    engine.RunFor(0.6f);
    EXPECT_FALSE(audio.IsPlayingSE());
}

TEST_F(AudioManagerTest, SoundSwitchedOffSilencesEveryEffectForm) {
    AudioManager& audio = AudioManager::Instance();
    audio.SetSoundOpen(false);
    audio.Play("click");
    audio.DelayPlay(0.2f, "coin");
    audio.PlayAtPoint("click", {1, 1, 1});
    audio.DelayPlayAtPoint(0.2f, "coin", {1, 1, 1});
    // Well past the 0.2 second delay, so a delayed play that ignored the switch would have shown
    // up by now.
    engine.RunFor(0.5f);
    EXPECT_TRUE(backend->plays().empty());
    EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioManagerTest, DelayedPlaysFireLaterAndCheckTheSwitchAgain) {
    AudioManager& audio = AudioManager::Instance();
    audio.DelayPlay(0.5f, "coin");
    audio.DelayPlayAtPoint(0.5f, "firework", {3, 0, 0});
    engine.RunFor(0.4f);
    EXPECT_TRUE(backend->plays().empty());
    // Makes 0.6 seconds in all, past the 0.5 second delay. firework is still sounding, so its
    // voice can be asked for a position.
    engine.RunFor(0.2f);
    EXPECT_EQ(Plays("coin"), 1);
    ASSERT_EQ(Plays("firework"), 1);
    EXPECT_TRUE(Voice("firework")->position.has_value());

    audio.DelayPlay(0.5f, "coin");
    // Switched off after the play was scheduled, so the count stays at 1 only if the switch is
    // read again when the delay ends.
    audio.SetSoundOpen(false);
    engine.RunFor(1.0f);
    EXPECT_EQ(Plays("coin"), 1);
}

TEST_F(AudioManagerTest, OnceOnlyHoldsTheNameForTheClipsLength) {
    AudioManager& audio = AudioManager::Instance();
    audio.Play("click", 1, true);
    audio.Play("click", 1, true);
    EXPECT_EQ(Plays("click"), 1);
    // At 0.4 seconds the clip of 0.5 is still running and its name is held; the next step to 0.6
    // sets it free.
    engine.RunFor(0.4f);
    audio.Play("click", 1, true);
    EXPECT_EQ(Plays("click"), 1);
    engine.RunFor(0.2f);
    audio.Play("click", 1, true);
    EXPECT_EQ(Plays("click"), 2);
    // The plain mode is not held back by the once-only entry.
    audio.Play("click");
    EXPECT_EQ(Plays("click"), 3);
}

TEST_F(AudioManagerTest, MusicStartsOnceAndRestartsAfterStop) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("bgm1", 1, false, 0.5f);
    engine.RunFor(1.0f);
    // The same music is already playing, so this request is dropped and the voice carries on.
    audio.PlayBGM("bgm1", 1, false, 0.5f);
    EXPECT_EQ(Plays("bgm1"), 1);
    EXPECT_EQ(audio.curMusicName, "bgm1");
    audio.StopBGM(false);
    EXPECT_EQ(audio.curMusicName, "");
    EXPECT_FALSE(Voice("bgm1"));
    // Stopping cleared the name, so the same request now counts as new and starts from the
    // beginning.
    audio.PlayBGM("bgm1", 1, false, 0.5f);
    EXPECT_EQ(Plays("bgm1"), 2);
    EXPECT_FLOAT_EQ(Voice("bgm1")->elapsed, 0.0f);
    EXPECT_TRUE(Voice("bgm1")->loop);
}

TEST_F(AudioManagerTest, MusicSwitchedOffPlaysMutedAndTurnsAudibleWithoutRestart) {
    AudioManager& audio = AudioManager::Instance();
    audio.SetMusicOpen(false, false);
    audio.PlayBGM("bgm1", 0.8f, false, 0.5f);
    ASSERT_TRUE(Voice("bgm1"));
    // The music runs with its sound muted, and the 0.8 asked for is kept for the moment the switch
    // turns on.
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.0f);
    engine.RunFor(1.0f);
    audio.SetMusicOpen(true, false);
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.8f);
    // The second that passed in silence still counts, which shows that the voice was never
    // restarted.
    EXPECT_GT(Voice("bgm1")->elapsed, 0.9f);
    EXPECT_EQ(Plays("bgm1"), 1);
}

TEST_F(AudioManagerTest, PauseThenResumeComesBackAtPointSix) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("bgm1");
    audio.PauseBGM();
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.0f);
    audio.RemuseBGM();
    // Resuming sets 0.6, not the full volume the music had before the pause.
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.6f);

    audio.SetMusicOpen(false);
    // With the music switched off, resuming must not make it audible.
    audio.RemuseBGM();
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.0f);
    EXPECT_EQ(Plays("bgm1"), 1);
}

TEST_F(AudioManagerTest, FadeOutStopsTheMusicWhenItEnds) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("bgm1");
    audio.StopBGM(true, 0.5f);
    // Halfway through the fade, so the volume is strictly between the ends and the music still
    // holds its name.
    engine.RunFor(0.25f);
    ASSERT_TRUE(Voice("bgm1"));
    EXPECT_LT(Voice("bgm1")->volume, 1.0f);
    EXPECT_GT(Voice("bgm1")->volume, 0.0f);
    EXPECT_EQ(audio.curMusicName, "bgm1");
    engine.RunFor(0.3f);
    EXPECT_FALSE(Voice("bgm1"));
    EXPECT_EQ(audio.curMusicName, "");
    // The fade leaves the source at zero, so the next PlayBGM has to set its own volume to be
    // heard.
    EXPECT_FLOAT_EQ(audio.curAudioBGM->volume(), 0.0f);
    audio.PlayBGM("bgm1", 0.9f);
    EXPECT_FLOAT_EQ(Voice("bgm1")->volume, 0.9f);
}

TEST_F(AudioManagerTest, NewMusicIsNotStoppedByTheEarlierFadeOut) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("bgm1");
    audio.StopBGM(true, 0.5f);
    engine.RunFor(0.2f);
    audio.PlayBGM("bgm2");
    // The old fade would have ended 0.3 seconds into this run; bgm2 must come through that moment
    // at full volume.
    engine.RunFor(1.0f);
    ASSERT_TRUE(Voice("bgm2"));
    EXPECT_FLOAT_EQ(Voice("bgm2")->volume, 1.0f);
    EXPECT_EQ(audio.curMusicName, "bgm2");
}

TEST_F(AudioManagerTest, StopEndsEffectsAndForgetsTheMusicName) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayBGM("bgm1");
    audio.Play("click");
    audio.Stop();
    EXPECT_FALSE(audio.IsPlayingSE());
    EXPECT_EQ(audio.curMusicName, "");
    // Stop leaves the music's voice running and clears just its name, so the next PlayBGM does not
    // take it for the current music and starts it again.
    EXPECT_TRUE(Voice("bgm1"));
    audio.PlayBGM("bgm1");
    EXPECT_EQ(Plays("bgm1"), 2);
}

TEST_F(AudioManagerTest, MissingResourcesPlayNothing) {
    AudioManager& audio = AudioManager::Instance();
    audio.Play("nope", 1, true);
    audio.PlayAtPoint("nope", {});
    audio.PlayBGM("none");
    EXPECT_TRUE(backend->plays().empty());
    // A once-only play of a missing clip leaves no entry that would hold the name.
    EXPECT_TRUE(audio._cacheTags.empty());
    EXPECT_EQ(audio.curAudioBGM->clip(), nullptr);
    // Without a clip the switch leaves the mute state alone.
    audio.SetMusicOpen(false);
    EXPECT_FALSE(audio.curAudioBGM->mute());
}

}  // namespace
