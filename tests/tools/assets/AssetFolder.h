#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pptest {

// The assets the build generated (<build>/assets next to the test program), or PP_ASSETS.
std::filesystem::path GeneratedAssets();
std::filesystem::path BuildDir();

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // straight alpha, row-major
    uint8_t A(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
    Picture Crop(int x, int y, int cw, int ch) const;
    // Box-filtered down to size x size, premultiplied, as 0..1 floats.
    std::vector<float> Premultiplied(int size) const;
    double OpaqueShare(uint8_t alphaAbove = 128) const;
};
Picture LoadPng(const std::filesystem::path& file);

struct Sound {
    int rate = 0;
    std::vector<float> samples;  // mono, -1..1
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
    double Rms(size_t from, size_t count) const;
    float Peak() const;
};
Sound LoadWav(const std::filesystem::path& file);

nlohmann::json LoadJson(const std::filesystem::path& file);

}  // namespace pptest
