#pragma once

#include <cstdint>
#include <vector>

namespace app {

// Counts of durations in milliseconds, in fixed memory however long the run: to the microsecond
// up to 16.384 ms, above that in steps of 1/256 of a power of two (0.4% at most) up to about 18
// minutes; longer ones fall in the last step. Percentiles by nearest rank.
class MsHistogram {
public:
    MsHistogram();

    void Add(double ms);
    std::uint64_t count() const { return count_; }
    // The value at quantile q (0..1] by nearest rank, exact to the microsecond below 16.384 ms and
    // the middle of its step above; 0 when empty.
    double Quantile(double q) const;
    // How many values were over `ms` (to the precision of the steps).
    std::uint64_t CountOver(double ms) const;

private:
    static constexpr int kLinear = 1 << 14;  // microseconds counted one by one
    static constexpr int kSteps = 256;       // steps in each power of two above
    static constexpr int kOctaves = 16;
    static int Bucket(double ms);
    static double Middle(int bucket);
    static double Low(int bucket);

    std::vector<std::uint32_t> buckets_;
    std::uint64_t count_ = 0;
};

}  // namespace app
