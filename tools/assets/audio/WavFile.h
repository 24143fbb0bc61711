#pragma once
#include <filesystem>

#include "Signal.h"

namespace assetgen {

// 16-bit PCM mono RIFF/WAVE at the signal's rate.
class WavFile {
public:
    static void Save(const Signal& s, const std::filesystem::path& file);
};

}  // namespace assetgen
