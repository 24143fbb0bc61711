/*
 * Checks an audio output that makes no sound but keeps voices, volumes and a history of plays.
 * Play returns a voice number, the driver moves the frame clock on, and a voice that does not loop
 * ends once its clip's length has passed.
 */
#include "engine/media/SilentAudioOutput.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = seconds;
    return c;
}

class SilentAudioOutputTest : public ::testing::Test {
protected:
    // Engine state is shared by the whole program, so it is reset before and after each test.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    SilentAudioOutput out;
    FixedStepDriver driver;
};

TEST_F(SilentAudioOutputTest, AVoiceLastsAsLongAsItsClipOnTheFrameClock) {
    const auto v = out.Play(Clip("click", 0.5f), 0.8f, false);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(out.IsPlaying(v));
    driver.RunFor(0.45f);
    EXPECT_TRUE(out.IsPlaying(v));
    driver.RunFor(0.1f);
    EXPECT_FALSE(out.IsPlaying(v));
    // A finished voice has no volume; -1 says so, since 0 is a real volume, as the muted music
    // below shows.
    EXPECT_FLOAT_EQ(out.VolumeOf(v), -1);
}

TEST_F(SilentAudioOutputTest, LoopsPlayUntilStoppedAndEveryPlayIsRecorded) {
    const auto music = out.Play(Clip("bgm1", 2.0f), 0.6f, true);
    const auto a = out.Play(Clip("coin", 0.3f), 1.0f, false);
    const auto b = out.Play(Clip("coin", 0.3f), 0.5f, false);  // overlapping plays of one clip
    EXPECT_NE(a, b);
    out.SetVolume(music, 0.0f);
    EXPECT_FLOAT_EQ(out.VolumeOf(music), 0.0f);
    // Five times the music's length, so only looping can keep it playing.
    driver.RunFor(10);
    EXPECT_TRUE(out.IsPlaying(music));
    out.Stop(music);
    EXPECT_FALSE(out.IsPlaying(music));
    EXPECT_EQ(out.Play(nullptr, 1, false), 0u) << "a missing clip plays nothing";
    // The null play left no entry, and the stopped and finished voices keep theirs.
    ASSERT_EQ(out.history().size(), 3u);
    EXPECT_EQ(out.history()[0].clip, "bgm1");
    EXPECT_TRUE(out.history()[0].loop);
    EXPECT_FLOAT_EQ(out.history()[2].volume, 0.5f);
}

}  // namespace
}  // namespace engine
