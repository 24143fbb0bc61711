#pragma once
#include "Signal.h"

namespace assetgen {

// "bgm1": a gentle tune on the major pentatonic scale for plucked zither, with a bass
// arpeggio, a soft pad and a woodblock. It loops without a seam: the last notes' tails are
// folded back onto the start.
class Music {
public:
    static constexpr float kBpm = 100;
    static constexpr int kBars = 16;

    static Signal Bgm1();
    static float Seconds() { return kBars * 4 * 60.0f / kBpm; }
};

}  // namespace assetgen
