/*
 * Locates the folder of generated assets and loads PNG, WAV and JSON files from it or elsewhere
 * into plain values that tests can measure. A picture is always packed RGBA, four bytes a pixel
 * without row padding, and the picture methods index it on that basis. A sound is mono samples as
 * floats from -1 to just below 1. A file that cannot be opened or decoded raises an exception.
 */
#include "tools/assets/AssetFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace pptest {

// Follows Linux's link to the running binary, so the result does not depend on the working
// directory.
std::filesystem::path BuildDir() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path GeneratedAssets() {
    // An empty PP_ASSETS counts as not set.
    if (const char* env = std::getenv("PP_ASSETS"); env && *env) return env;
    return BuildDir() / "assets";
}

// The rectangle has to lie inside the picture; it is not clipped.
Picture Picture::Crop(int x, int y, int cw, int ch) const {
    Picture p{cw, ch, std::vector<uint8_t>(static_cast<size_t>(cw) * ch * 4)};
    for (int row = 0; row < ch; ++row) {
        std::copy_n(&rgba[(static_cast<size_t>(y + row) * w + x) * 4], cw * 4,
                    &p.rgba[static_cast<size_t>(row) * cw * 4]);
    }
    return p;
}

std::vector<float> Picture::Premultiplied(int size) const {
    std::vector<float> out(static_cast<size_t>(size) * size * 4, 0.0f);
    std::vector<int> count(static_cast<size_t>(size) * size, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer scaling picks the target cell: with w = 100 and size = 10, x = 25 falls in
            // column 2.
            const size_t o = static_cast<size_t>(y * size / h) * size + x * size / w;
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            const float a = p[3] / 255.0f;
            for (int c = 0; c < 3; ++c) out[o * 4 + c] += p[c] / 255.0f * a;
            out[o * 4 + 3] += a;
            ++count[o];
        }
    }
    for (size_t i = 0; i < count.size(); ++i) {
        // When the picture is smaller than the grid, some cells receive no pixel; dividing by 1
        // leaves them at 0.
        for (int c = 0; c < 4; ++c) out[i * 4 + c] /= std::max(1, count[i]);
    }
    return out;
}

double Picture::OpaqueShare(uint8_t alphaAbove) const {
    size_t n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] > alphaAbove;
    return rgba.empty() ? 0 : static_cast<double>(n) / (rgba.size() / 4);
}

Picture LoadPng(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) throw std::runtime_error("cannot load " + file.string() + ": " + IMG_GetError());
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    Picture p{c->w, c->h, std::vector<uint8_t>(static_cast<size_t>(c->w) * c->h * 4)};
    for (int y = 0; y < c->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than its width in bytes.
        std::copy_n(static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch, c->w * 4,
                    &p.rgba[static_cast<size_t>(y) * c->w * 4]);
    }
    SDL_FreeSurface(c);
    return p;
}

double Sound::Rms(size_t from, size_t count) const {
    double sum = 0;
    size_t n = 0;
    // A range past the end is cut short, and n counts only the samples really read.
    for (size_t i = from; i < std::min(samples.size(), from + count); ++i, ++n) sum += double(samples[i]) * samples[i];
    return n ? std::sqrt(sum / n) : 0;
}

float Sound::Peak() const {
    float p = 0;
    for (float v : samples) p = std::max(p, std::abs(v));
    return p;
}

Sound LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buf, &len)) {
        throw std::runtime_error("cannot load " + file.string() + ": " + SDL_GetError());
    }
    Sound s;
    s.rate = wav.freq;
    if (wav.format != AUDIO_S16LSB || wav.channels != 1) {
        SDL_FreeWAV(buf);
        throw std::runtime_error(file.string() + " is not 16-bit mono");
    }
    const auto* pcm = reinterpret_cast<const int16_t*>(buf);
    // len is in bytes, two to a sample.
    for (Uint32 i = 0; i < len / 2; ++i) s.samples.push_back(pcm[i] / 32768.0f);
    SDL_FreeWAV(buf);
    return s;
}

nlohmann::json LoadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

}  // namespace pptest
