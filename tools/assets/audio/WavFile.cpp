/*
 * Writes a signal as a WAV file: a fixed header, then the samples, with integers split by hand
 * into little-endian bytes whatever the host's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

void Put32(std::ofstream& o, uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    o.write(b, 4);
}

void Put16(std::ofstream& o, uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    o.write(b, 2);
}

}  // namespace

void WavFile::Save(const Signal& s, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(s.Size() * 2);
    o.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header;
    // 100 samples give 200 bytes and 236 here.
    Put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, 1);  // mono
    Put32(o, Signal::kRate);
    Put32(o, Signal::kRate * 2);
    Put16(o, 2);
    Put16(o, 16);
    o.write("data", 4);
    Put32(o, bytes);
    for (float v : s.Samples()) {
        // Clamping first keeps loud samples from wrapping: 1.5 becomes 32767.
        Put16(o, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    }
    if (!o) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
