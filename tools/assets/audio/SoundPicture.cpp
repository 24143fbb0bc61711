/*
 * Renders a sound as a picture one column at a time: each x picks a moment, the upper three
 * quarters show its spectrum and the bottom quarter its peak level. Every pixel of the spectrum is
 * its own windowed Fourier sum, so cost grows with width times height.
 */
#include "SoundPicture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace assetgen {

Canvas SoundPicture::Draw(const Signal& s, float from, float seconds, int width, int height) {
    constexpr int kWindow = 1024;
    Canvas c(width, height);
    c.Fill({0.05f, 0.05f, 0.08f, 1});
    const int waveH = height / 4, specH = height - waveH;
    for (int x = 0; x < width; ++x) {
        const float t = from + seconds * x / width;
        const long centre = static_cast<long>(t * Signal::kRate);
        for (int y = 0; y < specH; ++y) {
            const float hz = 50.0f * std::pow(11000.0f / 50.0f, 1.0f - static_cast<float>(y) / specH);
            std::complex<double> acc = 0;
            for (int k = 0; k < kWindow; k += 2) {
                const long i = centre - kWindow / 2 + k;
                // Samples outside the signal count as silence, so a view may start before it or
                // run past its end.
                if (i < 0 || i >= static_cast<long>(s.Size())) continue;
                const double w = 0.5 - 0.5 * std::cos(2 * M_PI * k / kWindow);
                acc += std::polar(s[i] * w, -2 * M_PI * hz * i / Signal::kRate);
            }
            // The Hann weights over 512 taps sum to kWindow / 4, so a full-scale sine gives 0.5,
            // about -6 dB, and v near 0.91; 1e-6 keeps silence out of log10(0).
            const float db = 20 * std::log10(static_cast<float>(std::abs(acc)) / (kWindow / 4) + 1e-6f);
            const float v = std::clamp((db + 70) / 70, 0.0f, 1.0f);
            c.At(x, y) = {std::min(1.0f, v * 1.8f), v * v, 0.25f * (1 - v) + v * v * v, 1};
        }
        float peak = 0;
        const long a = static_cast<long>(t * Signal::kRate),
                   b = static_cast<long>((t + seconds / width) * Signal::kRate);
        for (long i = std::max(0L, a); i < std::min<long>(b, s.Size()); ++i) peak = std::max(peak, std::abs(s[i]));
        const int h = static_cast<int>(peak * (waveH - 2));
        for (int y = 0; y < h; ++y) c.At(x, height - 1 - y) = {0.5f, 0.9f, 0.6f, 1};
    }
    return c;
}

}  // namespace assetgen
