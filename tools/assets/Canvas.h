#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

// Premultiplied linear-light-agnostic RGBA in 0..1; premultiplied so that compositing and
// resampling never bleed the colour of transparent pixels into edges.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// Straight (not premultiplied) colour as written in the theme file.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    Pixel Premultiplied() const { return {r * a, g * a, b * a, a}; }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Rgba Mix(const Rgba& x, const Rgba& y, float t);
    static Rgba Hex(uint32_t rgb, float alpha = 1.0f);
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Source-over composite of one premultiplied pixel scaled by coverage.
    void Blend(int x, int y, const Pixel& src, float coverage = 1.0f);
    void Fill(const Pixel& p);
    // Composites `src` with its top-left corner at (x, y), multiplied by opacity.
    void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    // Area-averaged resize: every source pixel contributes by the area it covers.
    Canvas Resized(int width, int height) const;
    // Smallest rectangle holding every pixel with alpha above the threshold.
    Rect OpaqueBounds(float threshold = 0.01f) const;
    Canvas Cropped(const Rect& r) const;
    // Scales the picture to fit inside box x box keeping its aspect, centred on a square canvas.
    Canvas FittedSquare(int box, int canvasSize) const;
    // Separable box blur approximating a gaussian (three passes).
    Canvas Blurred(float radius) const;
    // A copy whose colour is replaced by `c`, alpha multiplied by c.a: for shadows and glows.
    Canvas Silhouette(const Rgba& c) const;

    // 8-bit straight RGBA, row-major, for saving.
    std::vector<uint8_t> ToRgba8() const;
    static Canvas FromRgba8(const uint8_t* data, int width, int height, int pitch);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace assetgen
