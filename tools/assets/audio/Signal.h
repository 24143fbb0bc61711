#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// Mono audio in -1..1 at one sample rate, with the small toolbox the effects and the tune are
// built from: oscillators with pitch curves, envelopes, noise, filters and mixing.
class Signal {
public:
    static constexpr int kRate = 44100;
    using Curve = std::function<float(float t)>;  // seconds -> value

    Signal() = default;
    explicit Signal(float seconds) : samples_(static_cast<size_t>(seconds * kRate)) {}

    size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    enum class Wave { Sine, Triangle, Square, Saw };
    // An oscillator whose frequency follows `freq` (so sweeps and vibrato come for free).
    static Signal Tone(float seconds, Wave wave, const Curve& freq);
    static Signal Tone(float seconds, Wave wave, float hz) {
        return Tone(seconds, wave, [hz](float) { return hz; });
    }
    static Signal Noise(float seconds, uint32_t seed);
    // A plucked string (Karplus-Strong): `damping` near 1 rings longer, `brightness` 0..1.
    static Signal Pluck(float seconds, float hz, float damping, float brightness, uint32_t seed);

    // Multiplies by an envelope curve of time.
    Signal& Shape(const Curve& gain);
    // Attack in seconds then exponential decay with the given time constant.
    Signal& Percussive(float attack, float decay);
    Signal& Gain(float g);
    Signal& LowPass(float hz);
    Signal& HighPass(float hz);
    // Resonant band-pass (biquad) for woodblocks and hisses.
    Signal& BandPass(float hz, float q);
    // Adds `other` starting at `atSeconds`, growing this signal if needed.
    Signal& Mix(const Signal& other, float atSeconds, float gain = 1.0f);
    // Like Mix, but what runs past the end comes back at the start: for seamless loops.
    Signal& MixWrapped(const Signal& other, float atSeconds, float gain = 1.0f);
    // Scales so that the loudest sample reaches `peak`.
    Signal& Normalise(float peak);
    // Short fades at both ends so that the clip never starts or stops with a click.
    Signal& Edges(float fadeIn, float fadeOut);

    float Peak() const;
    float Rms() const;

private:
    std::vector<float> samples_;
};

}  // namespace assetgen
