/*
 * Generates and processes sample buffers for the effects and the tune. The static generators
 * return a new signal, while filters, envelopes and mixers change the samples in place and return
 * the same object, so calls chain and their order matters: a filter or fade after Normalise can
 * move the peak again. Filter state starts at zero on each call and is not kept between calls.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kTau = 6.28318530718f;

// xorshift32: the same noise on every machine and every build.
class Noise32 {
public:
    // Xorshift never leaves a zero state, so seed 0 is swapped for a fixed non-zero one.
    explicit Noise32(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits fit a float exactly and map to -1 up to just below 1; 0x800000 gives 0.
        return (s_ & 0xFFFFFF) / static_cast<float>(0x800000) - 1.0f;
    }

private:
    uint32_t s_;
};

}  // namespace

Signal Signal::Tone(float seconds, Wave wave, const Curve& freq) {
    Signal s(seconds);
    // Phase counts cycles and is summed from the frequency at each sample, so a sweep bends the
    // pitch without jumps in the wave. At 441 Hz it grows by 0.01 a sample, and wrapping it to
    // 0..1 keeps precision on long tones.
    double phase = 0;
    for (size_t i = 0; i < s.Size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float p = static_cast<float>(phase);
        float v = 0;
        switch (wave) {
            case Wave::Sine: v = std::sin(kTau * p); break;
            case Wave::Triangle: v = 4.0f * std::abs(p - 0.5f) - 1.0f; break;
            case Wave::Square: v = p < 0.5f ? 1.0f : -1.0f; break;
            case Wave::Saw: v = 2.0f * p - 1.0f; break;
        }
        s.samples_[i] = v;
        phase += freq(t) / kRate;
        phase -= std::floor(phase);
    }
    return s;
}

Signal Signal::Noise(float seconds, uint32_t seed) {
    Signal s(seconds);
    Noise32 n(seed);
    for (float& v : s.samples_) v = n.Next();
    return s;
}

Signal Signal::Pluck(float seconds, float hz, float damping, float brightness, uint32_t seed) {
    Signal s(seconds);
    // The delay line holds one period in whole samples, 100 for 440 Hz, so high notes are tuned
    // more coarsely. The minimum of 2 keeps `next` distinct from `idx`; `hz` must be above zero.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
    std::vector<float> line(period);
    Noise32 n(seed);
    // A softened noise burst as the initial string shape: less brightness, rounder tone.
    float prev = 0;
    for (float& v : line) {
        prev = prev + (n.Next() - prev) * (0.2f + 0.8f * brightness);
        v = prev;
    }
    size_t idx = 0;
    for (float& out : s.samples_) {
        const size_t next = (idx + 1) % period;
        const float v = line[idx];
        // Averaging neighbours on each pass wears away high frequencies first, as on a real
        // string, and `damping` sets the overall loss. The old value is what gets played, so the
        // first period is the burst itself.
        line[idx] = damping * 0.5f * (v + line[next]);
        out = v;
        idx = next;
    }
    return s;
}

Signal& Signal::Shape(const Curve& gain) {
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(static_cast<float>(i) / kRate);
    return *this;
}

Signal& Signal::Percussive(float attack, float decay) {
    return Shape([attack, decay](float t) {
        // With a zero attack this branch is never taken, so nothing divides by zero. After the
        // attack, gain falls to about 0.37 in `decay` seconds.
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    });
}

Signal& Signal::Gain(float g) {
    for (float& v : samples_) v *= g;
    return *this;
}

Signal& Signal::LowPass(float hz) {
    // The share of the gap to the input closed at each sample: about 0.12 for 900 Hz. One pass is
    // a gentle slope; chaining calls steepens it.
    const float a = 1.0f - std::exp(-kTau * hz / kRate);
    float y = 0;
    for (float& v : samples_) v = y += a * (v - y);
    return *this;
}

Signal& Signal::HighPass(float hz) {
    const float a = 1.0f - std::exp(-kTau * hz / kRate);
    float low = 0;
    for (float& v : samples_) {
        // `low` follows the slow part of the signal, and subtracting it leaves the rest, so a
        // constant offset dies away.
        low += a * (v - low);
        v -= low;
    }
    return *this;
}

Signal& Signal::BandPass(float hz, float q) {
    const float w = kTau * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    const float a0 = 1 + alpha;
    // Coefficients are already divided by a0, and the x1 term is absent because its weight is
    // zero. Gain is 1 at `hz`, and a higher `q` narrows the band.
    const float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : samples_) {
        const float y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        v = y;
    }
    return *this;
}

Signal& Signal::Mix(const Signal& other, float atSeconds, float gain) {
    const size_t start = static_cast<size_t>(std::max(0.0f, atSeconds) * kRate);
    if (start + other.Size() > samples_.size()) samples_.resize(start + other.Size());
    for (size_t i = 0; i < other.Size(); ++i) samples_[start + i] += other.samples_[i] * gain;
    return *this;
}

Signal& Signal::MixWrapped(const Signal& other, float atSeconds, float gain) {
    // An empty loop has no length to wrap by, and the modulo below would divide by zero.
    if (samples_.empty()) return *this;
    const size_t start = static_cast<size_t>(std::max(0.0f, atSeconds) * kRate);
    for (size_t i = 0; i < other.Size(); ++i) samples_[(start + i) % samples_.size()] += other.samples_[i] * gain;
    return *this;
}

Signal& Signal::Normalise(float peak) {
    const float p = Peak();
    // Silence stays as it is, since no gain could bring it to `peak`.
    if (p > 0) Gain(peak / p);
    return *this;
}

Signal& Signal::Edges(float fadeIn, float fadeOut) {
    const float len = Seconds();
    return Shape([=](float t) {
        float g = 1;
        if (fadeIn > 0 && t < fadeIn) g = t / fadeIn;
        // Where the fades overlap in a short clip, the smaller gain wins.
        if (fadeOut > 0 && t > len - fadeOut) g = std::min(g, (len - t) / fadeOut);
        return g;
    });
}

float Signal::Peak() const {
    float p = 0;
    for (float v : samples_) p = std::max(p, std::abs(v));
    return p;
}

float Signal::Rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float v : samples_) sum += double(v) * v;
    return static_cast<float>(std::sqrt(sum / samples_.size()));
}

}  // namespace assetgen
