/*
 * Loads the audio the build produced and checks what can be measured in the samples: rate, length,
 * peak, loudness, quiet ends and the step across the loop. Sound effects are read from the
 * generated assets, while the uncompressed music comes from the build folder and is also compared
 * with the shipped Ogg. The tests share no state and read their files afresh, so they can run in
 * any order once the build has generated the assets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resources/HeaderDecoders.h"
#include "tools/assets/AssetFolder.h"

namespace pptest {
namespace {

namespace fs = std::filesystem;

struct Clip {
    std::string path;
    double minSeconds, maxSeconds;
};

TEST(GeneratedSounds, EveryClipTheGamePlaysExistsWithAPlausibleLengthAndIsAudible) {
    const Clip clips[] = {
        {"audio/se/click", 0.02, 0.3},       {"audio/se/btn_click", 0.02, 0.4}, {"audio/se/select", 0.05, 0.6},
        {"audio/se/link_success", 0.2, 1.5}, {"audio/se/link_fail", 0.15, 1.0}, {"audio/se/firework", 0.8, 3.0},
        {"audio/se/win", 0.8, 3.0},          {"audio/se/coin", 0.15, 1.0},      {"audio/se/fail", 0.8, 3.0},
        {"music/bgm1", 30.0, 120.0},
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.path);
        // The path's prefix picks the folder: "music/bgm1" becomes music/bgm1.wav under the build
        // folder, "audio/se/click" becomes audio/se/click.wav under the generated assets.
        const Sound s = LoadWav((c.path.rfind("music/", 0) == 0 ? BuildDir() : GeneratedAssets()) / (c.path + ".wav"));
        EXPECT_EQ(s.rate, 44100);
        EXPECT_GE(s.Seconds(), c.minSeconds);
        EXPECT_LE(s.Seconds(), c.maxSeconds);
        EXPECT_GT(s.Peak(), 0.3f) << "too quiet";
        EXPECT_LT(s.Peak(), 0.99f) << "clipped";
        EXPECT_GT(s.Rms(0, s.samples.size()), 0.01);
    }
}

TEST(GeneratedSounds, EffectsStartAndEndWithoutAClick) {
    for (const char* name :
         {"click", "btn_click", "select", "link_success", "link_fail", "firework", "win", "coin", "fail"}) {
        SCOPED_TRACE(name);
        const Sound s = LoadWav(GeneratedAssets() / "audio" / "se" / (std::string(name) + ".wav"));
        ASSERT_GT(s.samples.size(), 2u);
        EXPECT_LT(std::abs(s.samples.front()), 0.02f);
        EXPECT_LT(std::abs(s.samples.back()), 0.02f);
    }
}

// The game ships the music as Ogg Vorbis made from the master recording: as long, a fraction of
// the size, and no WAV beside it that the game would find first.
TEST(GeneratedSounds, MusicShipsCompressedWithTheMastersLength) {
    const fs::path master = BuildDir() / "music" / "bgm1.wav";
    const fs::path ogg = GeneratedAssets() / "audio" / "bgm" / "bgm1.ogg";
    ASSERT_TRUE(fs::is_regular_file(ogg));
    EXPECT_FALSE(fs::exists(GeneratedAssets() / "audio" / "bgm" / "bgm1.wav"));
    std::ifstream in(ogg, std::ios::binary);
    engine::AssetFile file{"audio/bgm/bgm1", ogg, std::string(std::istreambuf_iterator<char>(in), {})};
    const auto clip = engine::HeaderDecoders::Audio(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_NEAR(clip->length, LoadWav(master).Seconds(), 0.05);
    // Multiplying keeps the comparison in whole numbers: the Ogg must be smaller than a fifth of
    // the master.
    EXPECT_LT(fs::file_size(ogg) * 5, fs::file_size(master));
}

TEST(GeneratedSounds, MusicPlaysThroughoutAndLoopsWithoutASeam) {
    const Sound s = LoadWav(BuildDir() / "music" / "bgm1.wav");
    // Must stay an ASSERT ahead of the loop: Seconds() is 0 for a rate of 0, and a rate of 0 would
    // leave the loop below stepping by nothing for ever.
    ASSERT_GT(s.Seconds(), 30.0);
    // No silent stretch: every second carries sound.
    for (size_t from = 0; from + s.rate <= s.samples.size(); from += s.rate) {
        // The windows are one second long and do not overlap; a remainder shorter than a second at
        // the end is not measured.
        EXPECT_GT(s.Rms(from, s.rate), 0.01) << "silence at " << from / s.rate << " s";
    }
    // Wrapping from the last sample to the first is no bigger a step than the music takes itself.
    float biggestStep = 0;
    for (size_t i = 1; i < s.samples.size(); ++i) {
        biggestStep = std::max(biggestStep, std::abs(s.samples[i] - s.samples[i - 1]));
    }
    EXPECT_LE(std::abs(s.samples.front() - s.samples.back()), biggestStep);
}

}  // namespace
}  // namespace pptest
