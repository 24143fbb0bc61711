/*
 * Checks the audio source component against a headless backend that keeps a record of voices
 * instead of producing sound. A test acts on the source, steps the engine in tenths of a second,
 * and reads back which voices play, at what volume, and how often a clip was started. Clips carry
 * just a name and a length, which is enough for voices to end on time. The last test uses a
 * backend directly, without the engine, to check the limits of its record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AudioSource;
using engine::HeadlessAudioBackend;

// The length in seconds decides when a voice ends; no sound file is needed. Tests find voices by
// the name.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// Each test starts from a reset engine and one source on an active object.
class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AudioBackend::Install(nullptr);
        // After the null install the current backend must be a headless one. The assertion stops
        // the test before a null pointer could be used.
        backend = HeadlessAudioBackend::Installed();
        ASSERT_NE(backend, nullptr);
        source = &engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The one voice of this clip that is playing now, or nothing.
    std::optional<HeadlessAudioBackend::Voice> Voice(const std::string& clip) const {
        // When one clip has several voices this returns the first listed, so overlap tests count
        // PlayingVoices() instead.
        for (const auto& v : backend->PlayingVoices())
            if (v.clip == clip) return v;
        return std::nullopt;
    }

    // One frame is 0.1 seconds, so frame counts below read as tenths of a second.
    engine::FixedStepDriver driver{0.1f};
    HeadlessAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};

// The second Play comes at 0.3 seconds and starts the 0.5-second clip over, in place of the old
// voice. Four more frames reach 0.4 and it still plays; the fifth reaches 0.5 and ends it. Without
// the restart it would have ended after two.
TEST_F(AudioSourceTest, PlayRestartsAndEndsAfterTheClipsLength) {
    source->SetClip(Clip("jingle", 0.5f));
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_TRUE(Voice("jingle"));
    EXPECT_FLOAT_EQ(Voice("jingle")->volume, 0.8f);
    driver.RunFrames(3);
    source->Play();
    EXPECT_EQ(backend->PlayCount("jingle"), 2);
    EXPECT_FLOAT_EQ(Voice("jingle")->elapsed, 0.0f);
    EXPECT_EQ(backend->PlayingVoices().size(), 1u);
    driver.RunFrames(4);
    EXPECT_TRUE(source->isPlaying());
    driver.RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

// Ten frames cover 1.0 second, more than three rounds of a 0.3-second clip. The rounds belong to
// one voice, so the play count stays at 1.
TEST_F(AudioSourceTest, LoopingClipKeepsPlaying) {
    source->SetClip(Clip("theme", 0.3f));
    source->SetLoop(true);
    source->Play();
    driver.RunFrames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend->PlayCount("theme"), 1);
}

// Mute sets the volume of running voices to zero but keeps them going, so unmuting needs no new
// start. A one-shot keeps its own scale: with the source at 0.6, the 0.5 one-shot plays at 0.3.
TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    source->SetClip(Clip("theme", 10));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("pop", 10), 0.5f);
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(Voice("theme")->volume, 0.0f);
    EXPECT_FLOAT_EQ(Voice("pop")->volume, 0.0f);
    source->SetMute(false);
    source->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(Voice("theme")->volume, 0.6f);
    EXPECT_FLOAT_EQ(Voice("pop")->volume, 0.3f);
    EXPECT_EQ(backend->PlayCount("theme"), 1);
}

// Unlike Play, one-shots do not replace each other. They count for isPlaying even with no clip
// set, and Stop ends them too.
TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsEverything) {
    source->PlayOneShot(Clip("pop", 1));
    source->PlayOneShot(Clip("pop", 1));
    EXPECT_EQ(backend->PlayingVoices().size(), 2u);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_TRUE(backend->PlayingVoices().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutClipOrWhileInactive) {
    source->Play();
    source->PlayOneShot(nullptr);
    source->SetClip(Clip("theme", 1));
    source->gameObject().SetActive(false);
    source->Play();
    // plays() also lists ended voices, so an empty list proves that none of the three attempts
    // started at all.
    EXPECT_TRUE(backend->plays().empty());
}

// Both clips last 10 seconds and no time passes, so only disabling or destroying can have ended
// them. The source is enabled again first so that the one-shot can start.
TEST_F(AudioSourceTest, DisableAndDestroyStopPlayback) {
    source->SetClip(Clip("theme", 10));
    source->Play();
    source->SetEnabled(false);
    EXPECT_TRUE(backend->PlayingVoices().empty());
    source->SetEnabled(true);
    source->PlayOneShot(Clip("pop", 10));
    engine::DestroyImmediate(&source->gameObject());
    EXPECT_TRUE(backend->PlayingVoices().empty());
}

// The sound gets a temporary object of its own, found by its name. Four frames are 0.4 seconds,
// past the clip's 0.25, by which time both voice and object must be gone.
TEST_F(AudioSourceTest, ClipAtPointPlaysOnceAtThePositionAndCleansUp) {
    AudioSource::PlayClipAtPoint(Clip("boom", 0.25f), {1, 2, 3});
    ASSERT_EQ(backend->plays().size(), 1u);
    const auto& play = backend->plays().front();
    ASSERT_TRUE(play.position);
    EXPECT_FLOAT_EQ(play.position->y, 2.0f);
    EXPECT_FLOAT_EQ(play.volume, 1.0f);
    EXPECT_NE(engine::GameObject::Find("One shot audio"), nullptr);
    driver.RunFrames(4);
    EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);
    EXPECT_TRUE(backend->PlayingVoices().empty());
}

}  // namespace

namespace {

// A bot's run of thousands of levels starts a sound at every tap: the record stays bounded,
// the counts stay whole.
TEST(HeadlessAudio, ALongRunKeepsABoundedRecordAndWholeCounts) {
    HeadlessAudioBackend backend;
    const auto tap = Clip("click", 0.1f);
    // Three times the limit plus 7 makes the record overflow repeatedly and end at an uneven
    // point.
    const int starts = static_cast<int>(HeadlessAudioBackend::kKeptPlays) * 3 + 7;
    for (int i = 0; i < starts; ++i) {
        backend.Start(tap, 1.0f, false, std::nullopt);
        // 0.2 seconds outlasts the 0.1-second clip, so each voice ends before the next starts.
        backend.Advance(0.2f);
    }
    EXPECT_EQ(backend.PlayCount("click"), starts);
    EXPECT_EQ(backend.plays().size(), HeadlessAudioBackend::kKeptPlays);
    // Ids count up from 1, so the newest entry's id equals the number of starts.
    EXPECT_EQ(backend.plays().back().id, static_cast<engine::AudioBackend::VoiceId>(starts)) << "the latest kept";
    EXPECT_TRUE(backend.PlayingVoices().empty()) << "ended voices are forgotten";
}

}  // namespace
