#include "SoundEffects.h"

#include <cmath>

namespace assetgen {

namespace {

using Wave = Signal::Wave;
constexpr float kTau = 6.28318530718f;

// A struck bell: inharmonic partials that die away faster the higher they are.
Signal Bell(float hz, float seconds, float decay) {
    Signal s(seconds);
    const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    const float gains[] = {1.0f, 0.35f, 0.25f, 0.08f};
    for (int i = 0; i < 4; ++i) {
        s.Mix(Signal::Tone(seconds, Wave::Sine, hz * ratios[i]).Percussive(0.002f, decay / (1 + i)), 0, gains[i]);
    }
    return s;
}

// A brass-like note: a low-passed saw with a swell and a little vibrato.
Signal Brass(float hz, float seconds, float vibrato) {
    Signal s = Signal::Tone(seconds, Wave::Saw, [=](float t) {
        return hz * (1 + vibrato * std::sin(kTau * 5.5f * t) * std::min(1.0f, t / 0.25f));
    });
    s.LowPass(hz * 4).LowPass(hz * 6);
    return s.Shape([=](float t) {
        float a = std::min(1.0f, t / 0.03f);
        float r = std::min(1.0f, (seconds - t) / 0.08f);
        return a * r * (0.75f + 0.25f * std::exp(-t / 0.1f));
    });
}

}  // namespace

float SoundEffects::Hz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// A dry tap: a very short high blip over a tiny noise transient.
Signal SoundEffects::Click() {
    Signal s = Signal::Tone(0.06f, Wave::Sine, [](float t) { return 2200 - 8000 * t; }).Percussive(0.0005f, 0.010f);
    s.Mix(Signal::Noise(0.01f, 3).HighPass(3000).Percussive(0.0002f, 0.002f), 0, 0.5f);
    return s.Normalise(0.7f).Edges(0, 0.005f);
}

// A rounder "pop" for panel buttons: a quick downward sweep.
Signal SoundEffects::ButtonClick() {
    Signal s = Signal::Tone(0.12f, Wave::Sine, [](float t) {
                   return 320 + 700 * std::exp(-t / 0.012f);
               }).Percussive(0.001f, 0.035f);
    s.Mix(Signal::Noise(0.008f, 5).BandPass(2500, 1.5f).Percussive(0.0002f, 0.002f), 0, 0.6f);
    return s.Normalise(0.75f).Edges(0, 0.01f);
}

// A light two-partial ding when a tile is picked.
Signal SoundEffects::Select() {
    Signal s = Bell(Hz(88), 0.22f, 0.07f);  // E6
    s.Mix(Signal::Tone(0.22f, Wave::Sine, Hz(100)).Percussive(0.001f, 0.03f), 0, 0.15f);
    return s.Normalise(0.6f).Edges(0.001f, 0.02f);
}

// A happy rising arpeggio of bells with a sparkle on top.
Signal SoundEffects::LinkSuccess() {
    Signal s(0.6f);
    const float notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) s.Mix(Bell(Hz(notes[i]), 0.6f - i * 0.06f, 0.18f), i * 0.06f, i == 3 ? 0.8f : 1.0f);
    s.Mix(Signal::Noise(0.4f, 9).BandPass(7000, 4).Percussive(0.05f, 0.1f), 0.12f, 0.25f);
    return s.Normalise(0.75f).Edges(0.001f, 0.05f);
}

// A dull descending "bonk bonk": clearly wrong, not harsh.
Signal SoundEffects::LinkFail() {
    Signal s(0.38f);
    const float notes[] = {55, 50};  // G3, D3
    for (int i = 0; i < 2; ++i) {
        Signal n = Signal::Tone(0.18f, Wave::Square, Hz(notes[i])).LowPass(900).LowPass(1200);
        n.Mix(Signal::Tone(0.18f, Wave::Sine, Hz(notes[i]) / 2), 0, 0.6f);
        s.Mix(n.Percussive(0.004f, 0.07f), i * 0.16f);
    }
    return s.Normalise(0.7f).Edges(0.001f, 0.03f);
}

// A whistling launch, a boom and a tail of crackles.
Signal SoundEffects::Firework() {
    constexpr float kLaunch = 0.5f;
    Signal s(1.9f);
    Signal whistle = Signal::Tone(kLaunch, Wave::Sine, [](float t) { return 900 + 2600 * t; });
    whistle.Shape([](float t) { return std::min(1.0f, t / 0.1f) * (1 - t / kLaunch * 0.7f); });
    s.Mix(whistle, 0, 0.25f);
    s.Mix(Signal::Noise(kLaunch, 21).BandPass(3000, 2).Shape([](float t) { return t / kLaunch; }), 0, 0.2f);
    Signal boom = Signal::Noise(0.9f, 22).LowPass(700).LowPass(900).Percussive(0.003f, 0.22f);
    boom.Mix(Signal::Tone(0.6f, Wave::Sine, [](float t) { return 70 - 30 * t; }).Percussive(0.003f, 0.15f), 0, 0.8f);
    s.Mix(boom, kLaunch, 1.6f);
    uint32_t seed = 100;
    for (int i = 0; i < 40; ++i) {
        const float at = kLaunch + 0.15f + i * 0.031f + 0.013f * std::sin(i * 2.3f);
        Signal crack = Signal::Noise(0.012f, seed++).HighPass(2500).Percussive(0.0003f, 0.003f);
        s.Mix(crack, at, 0.5f * std::exp(-i / 18.0f));
    }
    return s.Normalise(0.8f).Edges(0.002f, 0.15f);
}

// A bright fanfare: rising brass notes into a held major chord with bells.
Signal SoundEffects::Win() {
    Signal s(2.0f);
    const float run[] = {67, 72, 76};  // G4 C5 E5
    for (int i = 0; i < 3; ++i) s.Mix(Brass(Hz(run[i]), 0.16f, 0.0f), i * 0.13f, 0.7f);
    const float chord[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (float n : chord) s.Mix(Brass(Hz(n), 1.4f, 0.006f).Percussive(0.02f, 0.8f), 0.39f, 0.45f);
    for (int i = 0; i < 4; ++i) s.Mix(Bell(Hz(chord[i] + 12), 1.0f, 0.35f), 0.39f + i * 0.05f, 0.2f);
    return s.Normalise(0.8f).Edges(0.002f, 0.2f);
}

// The classic two-note coin: a short B5 jumping to a ringing E6.
Signal SoundEffects::Coin() {
    Signal s(0.42f);
    s.Mix(Signal::Tone(0.07f, Wave::Square, Hz(83)).LowPass(5000), 0, 0.6f);
    s.Mix(Signal::Tone(0.35f, Wave::Square, Hz(88)).LowPass(5000).Percussive(0.001f, 0.12f), 0.07f, 0.6f);
    s.Mix(Bell(Hz(100), 0.3f, 0.08f), 0.07f, 0.25f);
    return s.Normalise(0.6f).Edges(0.001f, 0.03f);
}

// A sad "wah wah wah waaah": falling notes through a closing filter, the last one wobbling.
Signal SoundEffects::Fail() {
    Signal s(1.9f);
    const float notes[] = {67, 66, 65, 64};  // G4 F#4 F4 E4
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float len = last ? 0.95f : 0.3f;
        const float hz = Hz(notes[i]) / 2;
        Signal n = Signal::Tone(len, Wave::Saw, [=](float t) {
            return hz * (1 + (last ? 0.025f * std::sin(kTau * 5 * t) : 0) - (last ? 0.03f * t : 0));
        });
        n.LowPass(hz * 3).LowPass(hz * 4);
        n.Shape([=](float t) {
            float wah = 0.6f + 0.4f * std::sin(std::min(1.0f, t / len) * 3.14159f);
            return std::min(1.0f, t / 0.02f) * std::min(1.0f, (len - t) / 0.06f) * wah;
        });
        s.Mix(n, i * 0.32f);
    }
    return s.Normalise(0.75f).Edges(0.002f, 0.1f);
}

std::vector<SoundEffects::Named> SoundEffects::Build() {
    return {
        {"click", Click()},        {"btn_click", ButtonClick()}, {"select", Select()}, {"link_success", LinkSuccess()},
        {"link_fail", LinkFail()}, {"firework", Firework()},     {"win", Win()},       {"coin", Coin()},
        {"fail", Fail()}};
}

}  // namespace assetgen
