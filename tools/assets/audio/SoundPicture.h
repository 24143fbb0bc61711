#pragma once
#include "../Canvas.h"
#include "Signal.h"

namespace assetgen {

// A picture of a sound for review sheets: a spectrogram on a log-frequency axis (50 Hz at the
// bottom, 11 kHz at the top) with the waveform's envelope drawn over it.
class SoundPicture {
public:
    static Canvas Draw(const Signal& s, float fromSeconds, float seconds, int width, int height);
};

}  // namespace assetgen
