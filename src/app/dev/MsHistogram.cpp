/*
 * Sorts durations into buckets of growing width and reads quantiles back by walking the counts.
 * Bucket maps a time to its index; Low and Middle map an index back to a time, so the three must
 * agree on the layout.
 */
#include "app/dev/MsHistogram.h"

#include <algorithm>
#include <cmath>

namespace app {

MsHistogram::MsHistogram() : buckets_(static_cast<std::size_t>(kLinear + kSteps * kOctaves), 0) {}

int MsHistogram::Bucket(double ms) {
    const double us = std::max(0.0, ms * 1000.0);
    // Stops half a microsecond early, so that rounding cannot reach kLinear.
    if (us < kLinear - 0.5) return static_cast<int>(std::lround(us));
    int exponent = 0;
    const double fraction = std::frexp(us / kLinear, &exponent);  // us = kLinear * fraction * 2^exponent
    const int octave = exponent - 1;                              // fraction in [0.5, 1)
    if (octave < 0) return kLinear;
    if (octave >= kOctaves) return kLinear + kSteps * kOctaves - 1;
    // 20 ms is 20000 us, or 1.2207 times kLinear: octave 0, step 56, bucket 16440. Low gives
    // 19.968 ms back, and Middle 20.000.
    const int step = std::min(kSteps - 1, static_cast<int>((fraction * 2.0 - 1.0) * kSteps));
    return kLinear + octave * kSteps + step;
}

double MsHistogram::Low(int bucket) {
    if (bucket < kLinear) return bucket / 1000.0;
    const int octave = (bucket - kLinear) / kSteps, step = (bucket - kLinear) % kSteps;
    return std::ldexp(static_cast<double>(kLinear) * (1.0 + static_cast<double>(step) / kSteps), octave) / 1000.0;
}

double MsHistogram::Middle(int bucket) {
    if (bucket < kLinear) return bucket / 1000.0;
    const int octave = (bucket - kLinear) / kSteps;
    return Low(bucket) + std::ldexp(static_cast<double>(kLinear) / kSteps, octave) / 2000.0;
}

void MsHistogram::Add(double ms) {
    ++buckets_[static_cast<std::size_t>(Bucket(ms))];
    ++count_;
}

double MsHistogram::Quantile(double q) const {
    if (count_ == 0) return 0;
    // The median of 5 values has rank ceil(2.5) = 3. The small subtraction keeps rounding error
    // from lifting a whole product to the next rank.
    const auto rank = std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(count_) - 1e-9)), 1, count_);
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen >= rank) return Middle(static_cast<int>(i));
    }
    return Middle(static_cast<int>(buckets_.size()) - 1);
}

std::uint64_t MsHistogram::CountOver(double ms) const {
    std::uint64_t over = 0;
    // Values sharing the bucket of `ms` are not counted.
    for (std::size_t i = static_cast<std::size_t>(Bucket(ms)) + 1; i < buckets_.size(); ++i) over += buckets_[i];
    return over;
}

}  // namespace app
