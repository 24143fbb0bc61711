/*
 * Builds a sixteen-bar loop by walking two tables in step, one bar of melody and one chord at a
 * time, and mixing short synthesised sounds into a buffer of fixed length. Melody, broken chords,
 * pad and woodblock each have their own gain, and the sum is filtered and scaled at the end. One
 * running seed feeds the plucked and struck sounds, so the noise repeats from run to run, but
 * adding or removing a sounding note changes it for those that follow.
 */
#include "Music.h"

#include <cmath>
#include <vector>

#include "SoundEffects.h"

namespace assetgen {

namespace {

using Wave = Signal::Wave;
constexpr float kBeat = 60.0f / Music::kBpm;

struct Note {
    int midi;  // 0 is a rest
    float beats;
};

// Four phrases of four bars (A A' B A''), every note from C D E G A.
const std::vector<std::vector<Note>>& Melody() {
    // The beats of a bar must add up to 4, rests included, or its notes drift against the chords;
    // Bgm1 reads one row for each of kBars bars.
    static const std::vector<std::vector<Note>> bars = {
        {{76, 1}, {79, .5f}, {81, .5f}, {79, 1}, {76, 1}},
        {{74, 1}, {76, .5f}, {74, .5f}, {72, 2}},
        {{69, 1}, {72, .5f}, {74, .5f}, {76, 1}, {79, 1}},
        {{74, 3}, {0, 1}},
        {{76, 1}, {79, .5f}, {81, .5f}, {84, 1}, {81, 1}},
        {{79, 1}, {81, .5f}, {79, .5f}, {76, 2}},
        {{74, 1}, {76, .5f}, {79, .5f}, {76, 1}, {74, 1}},
        {{72, 3}, {0, 1}},
        {{81, .5f}, {84, .5f}, {81, .5f}, {79, .5f}, {76, 1}, {79, 1}},
        {{81, 1.5f}, {79, .5f}, {76, 2}},
        {{74, .5f}, {76, .5f}, {79, .5f}, {81, .5f}, {79, 1}, {76, 1}},
        {{74, 2}, {76, 1}, {79, 1}},
        {{76, 1}, {79, .5f}, {81, .5f}, {79, 1}, {76, 1}},
        {{74, 1}, {76, .5f}, {74, .5f}, {69, 2}},
        {{72, 1}, {74, .5f}, {76, .5f}, {79, 1}, {74, 1}},
        {{72, 3}, {0, 1}},
    };
    return bars;
}

struct Chord {
    int root;
    bool minor;
};

const std::vector<Chord>& Chords() {
    static const std::vector<Chord> c = {
        {48, false}, {43, false}, {45, true},  {43, false}, {48, false}, {40, true}, {43, false}, {48, false},
        {41, false}, {48, false}, {43, false}, {43, false}, {48, false}, {45, true}, {43, false}, {48, false},
    };
    return c;
}

Signal Zither(int midi, float seconds, uint32_t seed) {
    const float hz = SoundEffects::Hz(static_cast<float>(midi));
    Signal s = Signal::Pluck(seconds, hz, 0.9985f, 0.55f, seed);
    // A touch of the octave for the metallic shimmer of a zither string.
    s.Mix(Signal::Pluck(seconds, hz * 2, 0.997f, 0.4f, seed + 7), 0, 0.25f);
    return s.Edges(0.002f, 0.05f);
}

// Each chord note has two voices, 0.2% above and below pitch, which beat slowly: about once a
// second at 262 Hz.
Signal Pad(const Chord& c, float seconds) {
    Signal s(seconds);
    const int third = c.minor ? 3 : 4;
    for (int interval : {0, third, 7}) {
        const float hz = SoundEffects::Hz(static_cast<float>(c.root + 12 + interval));
        s.Mix(Signal::Tone(seconds, Wave::Triangle, hz * 1.002f), 0, 0.5f);
        s.Mix(Signal::Tone(seconds, Wave::Sine, hz * 0.998f), 0, 0.5f);
    }
    s.LowPass(900);
    // The 0.4 s fades match the 0.4 s that Bgm1 adds to the bar, so neighbouring pads cross-fade,
    // both at half gain 0.2 s into the new bar.
    return s.Shape([seconds](float t) { return std::min(1.0f, t / 0.4f) * std::min(1.0f, (seconds - t) / 0.4f); });
}

Signal Woodblock(uint32_t seed) {
    Signal s = Signal::Noise(0.08f, seed).BandPass(1500, 12).Percussive(0.0005f, 0.015f);
    s.Mix(Signal::Tone(0.06f, Wave::Sine, 1100).Percussive(0.0005f, 0.012f), 0, 0.4f);
    return s;
}

}  // namespace

Signal Music::Bgm1() {
    Signal song(Seconds());
    const float bar = 4 * kBeat;
    uint32_t seed = 1000;
    for (int b = 0; b < kBars; ++b) {
        float at = b * bar;
        for (const Note& n : Melody()[b]) {
            // The extra 1.2 s lets a string ring on under the next notes. A rest adds no sound but
            // still moves `at` on.
            if (n.midi) song.MixWrapped(Zither(n.midi, n.beats * kBeat + 1.2f, seed++), at, 0.55f);
            at += n.beats * kBeat;
        }
        const Chord& c = Chords()[b];
        const int third = c.minor ? 3 : 4;
        // Semitones above the root, one per half beat: the minor chord on 45 gives 45, 52, 57, 52,
        // 60, 52, 57, 52.
        const int pattern[] = {0, 7, 12, 7, 12 + third, 7, 12, 7};
        for (int i = 0; i < 8; ++i) {
            song.MixWrapped(Zither(c.root + pattern[i], kBeat * 0.5f + 0.6f, seed++), b * bar + i * kBeat / 2, 0.22f);
        }
        song.MixWrapped(Pad(c, bar + 0.4f), b * bar, 0.05f);
        song.MixWrapped(Woodblock(seed++), b * bar + kBeat, 0.12f);
        song.MixWrapped(Woodblock(seed++), b * bar + 3 * kBeat, 0.12f);
        if (b % 4 == 3) song.MixWrapped(Woodblock(seed++), b * bar + 3.5f * kBeat, 0.08f);
    }
    // Scaling comes last because the filter changes the peak.
    return song.HighPass(30).Normalise(0.7f);
}

}  // namespace assetgen
