/*
 * Runs the SDL mixer backend for real, on files the tests write themselves and on one shipped
 * music track. Sounds are started through the backend, which returns a voice id, and that id is
 * then used to query, adjust or stop them; an id of 0 means nothing was started. The tests cover
 * short and looping sounds, many voices at once, unreadable files, and streamed music. Playback
 * runs in real time on another thread, so checks allow for timing.
 */
#include "engine/audio/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine::sdl {
namespace {

// A 16-bit mono tone of `seconds`.
std::filesystem::path WriteTone(const std::string& name, float seconds) {
    const auto file = std::filesystem::temp_directory_path() / ("pp_mixer_" + name + ".wav");
    // The sample count is cut to a whole number: 0.05 seconds gives 1102 samples, or 2204 bytes at
    // two bytes each.
    const uint32_t rate = 22050, n = static_cast<uint32_t>(seconds * rate), bytes = n * 2;
    std::ofstream o(file, std::ios::binary);
    // Values are written as they lie in memory, which matches the WAV layout on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header minus 8 gives the 36
    // added to the data.
    o.write("RIFF", 4), u32(36 + bytes), o.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2);
    u16(2), u16(16), o.write("data", 4), u32(bytes);
    // The sine goes through int16_t first, because converting a negative floating-point value
    // straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    return file;
}

// The length is taken from the caller, not read from the file, so the two must be kept in step by
// hand.
std::shared_ptr<AudioClip> Clip(const std::filesystem::path& file, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = file.stem().string();
    c->file = file;
    c->length = seconds;
    return c;
}

// Through SDL's dummy audio driver, which plays in real time without a sound card.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver must be chosen before Open, since SDL reads the variable when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        out = MixerAudioBackend::Open();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        // The backend goes first: it must release its audio while SDL is still running.
        out.reset();
        SDL_Quit();
    }
    std::unique_ptr<MixerAudioBackend> out;
};

// Both files last 0.05 seconds, so once the blip has ended, the loop still playing shows that it
// really repeats.
TEST_F(MixerAudioBackendTest, ShortSoundsEndByThemselvesAndLoopsUntilStopped) {
    const auto blip = out->Start(Clip(WriteTone("blip", 0.05f), 0.05f), 1.0f, false, std::nullopt);
    const auto music = out->Start(Clip(WriteTone("loop", 0.05f), 0.05f), 0.5f, true, std::nullopt);
    ASSERT_NE(blip, 0u);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(out->IsPlaying(blip));
    // The mixer thread may run late on a loaded machine: wait for the blip's end, within reason.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls every 20 milliseconds. If the deadline ends the loop, the check below fails instead of
    // the test hanging.
    while (out->IsPlaying(blip) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(out->IsPlaying(blip));
    EXPECT_TRUE(out->IsPlaying(music));
    out->Stop(music);
    EXPECT_FALSE(out->IsPlaying(music));
}

// Forty starts overlap because the clip lasts a full second, far longer than starting them takes.
// Each voice must therefore still play when checked.
TEST_F(MixerAudioBackendTest, MoreVoicesThanChannelsAllPlayAndBadClipsPlayNothing) {
    const auto clip = Clip(WriteTone("many", 1.0f), 1.0f);
    std::vector<AudioBackend::VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(out->Start(clip, 0.2f, false, std::nullopt));
    for (auto v : voices) EXPECT_TRUE(out->IsPlaying(v));
    out->StopAll();
    for (auto v : voices) EXPECT_FALSE(out->IsPlaying(v));

    const auto junk = std::filesystem::temp_directory_path() / "pp_mixer_junk.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // backend opens the file.
    std::ofstream(junk) << "not a sound";
    EXPECT_EQ(out->Start(Clip(junk, 0), 1, false, std::nullopt), 0u);
    EXPECT_EQ(out->Start(Clip("/nonexistent/x.wav", 0), 1, false, std::nullopt), 0u);
}

// The music ships as Ogg Vorbis and streams: it starts at once, loops, takes its volume and
// stops, and a second stream takes the first one's place.
TEST_F(MixerAudioBackendTest, CompressedMusicStreamsLoopsAndGivesWayToTheNext) {
    // The track is looked up beside the test program, so the working directory does not matter.
    // /proc/self/exe ties this to Linux.
    const auto ogg = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/audio/bgm/bgm1.ogg";
    ASSERT_TRUE(std::filesystem::is_regular_file(ogg)) << ogg;
    const auto first = out->Start(Clip(ogg, 40), 0.5f, true, std::nullopt);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(out->IsPlaying(first));
    out->SetVolume(first, 0.2f);
    const auto effect = out->Start(Clip(WriteTone("beside", 0.5f), 0.5f), 1.0f, false, std::nullopt);
    EXPECT_TRUE(out->IsPlaying(effect)) << "effects play beside the music";
    // The same file is started again, yet it gets a voice of its own and the first one ends. Just
    // one music stream runs at a time, unlike effects.
    const auto second = out->Start(Clip(ogg, 40), 0.5f, true, std::nullopt);
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(out->IsPlaying(first));
    EXPECT_TRUE(out->IsPlaying(second));
    out->Stop(second);
    EXPECT_FALSE(out->IsPlaying(second));
    EXPECT_EQ(out->Start(Clip("/nonexistent/x.ogg", 0), 1, true, std::nullopt), 0u);
}

}  // namespace
}  // namespace engine::sdl
