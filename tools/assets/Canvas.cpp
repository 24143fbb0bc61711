/*
 * Implements the float picture that the other asset code draws on, with the colour conversions it
 * needs. Pixels are premultiplied throughout: straight colours are multiplied by alpha on the way
 * in, by FromRgba8 and Silhouette, and divided again only in ToRgba8. Blend is the one compositing
 * step, and Draw and FittedSquare go through it. Resized and Blurred work along one axis at a
 * time, and the picture operations that return a Canvas leave the source unchanged.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Does not clamp t: 0 gives x, 1 gives y, and values outside that range extrapolate.
Rgba Rgba::Mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Reads 0xRRGGBB and ignores higher bits, so 0xFF8000 gives about (1, 0.502, 0).
Rgba Rgba::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// New pixels are all zero, meaning fully transparent. The cast makes the product size_t rather
// than int.
Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Blend(int x, int y, const Pixel& src, float coverage) {
    // Pixels off the canvas are dropped, which lets Draw place a picture partly outside, even at
    // negative coordinates.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Pixel& d = At(x, y);
    const float sa = src.a * coverage;
    const float k = 1.0f - sa;
    // Colour and alpha are both scaled by coverage, or the pixel would stop being premultiplied.
    // Opaque white at coverage 0.5 over opaque black gives colour 0.5 and alpha 1.
    d.r = src.r * coverage + d.r * k;
    d.g = src.g * coverage + d.g * k;
    d.b = src.b * coverage + d.b * k;
    d.a = sa + d.a * k;
}

void Canvas::Fill(const Pixel& p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Canvas::Draw(const Canvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy), opacity);
    }
}

namespace {

// Weights of source samples for each destination sample along one axis (area coverage).
struct Tap {
    int index;
    float weight;
};

// The weights for each destination sample add up to 1, so flat areas keep their value. Shrinking 3
// samples to 2 has a scale of 1.5: the first output takes 0.667 of sample 0 and 0.333 of sample 1.
std::vector<std::vector<Tap>> AreaTaps(int srcLen, int dstLen) {
    std::vector<std::vector<Tap>> taps(dstLen);
    const double scale = static_cast<double>(srcLen) / dstLen;
    for (int d = 0; d < dstLen; ++d) {
        double lo = d * scale, hi = (d + 1) * scale;
        if (scale < 1.0) {
            // Upscaling: linear interpolation between the two nearest source samples.
            double c = (d + 0.5) * scale - 0.5;
            // Uses floor because c is negative at the start. Going from 2 samples to 4, the first
            // c is -0.25, so i0 is -1 and t is 0.75; both indices clamp to 0 and their weights
            // still total 1.
            int i0 = static_cast<int>(std::floor(c));
            float t = static_cast<float>(c - i0);
            taps[d].push_back({std::clamp(i0, 0, srcLen - 1), 1.0f - t});
            taps[d].push_back({std::clamp(i0 + 1, 0, srcLen - 1), t});
            continue;
        }
        for (int s = static_cast<int>(std::floor(lo)); s < static_cast<int>(std::ceil(hi)); ++s) {
            double w = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
            // The tiny threshold drops slivers that come only from rounding at the ends of the
            // span.
            if (w > 1e-9) taps[d].push_back({std::clamp(s, 0, srcLen - 1), static_cast<float>(w / scale)});
        }
    }
    return taps;
}

}  // namespace

// Resizes the width into tmp, then the height, so a pixel costs the sum of the two tap counts and
// not their product. The source must hold at least one pixel, as the taps clamp to srcLen - 1.
Canvas Canvas::Resized(int width, int height) const {
    Canvas tmp(width, height_);
    auto xt = AreaTaps(width_, width);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel acc;
            for (const Tap& t : xt[x]) {
                const Pixel& p = At(t.index, y);
                acc.r += p.r * t.weight, acc.g += p.g * t.weight, acc.b += p.b * t.weight, acc.a += p.a * t.weight;
            }
            tmp.At(x, y) = acc;
        }
    }
    Canvas out(width, height);
    auto yt = AreaTaps(height_, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel acc;
            for (const Tap& t : yt[y]) {
                const Pixel& p = tmp.At(x, t.index);
                acc.r += p.r * t.weight, acc.g += p.g * t.weight, acc.b += p.b * t.weight, acc.a += p.a * t.weight;
            }
            out.At(x, y) = acc;
        }
    }
    return out;
}

Rect Canvas::OpaqueBounds(float threshold) const {
    // The bounds start inside out, so x1 stays -1 if no pixel passes and the result is an empty
    // rectangle. The ends are inclusive, hence the + 1 below: columns 3 to 7 give a width of 5.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a <= threshold) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie inside the canvas, because At does no range check.
Canvas Canvas::Cropped(const Rect& r) const {
    Canvas out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) out.At(x, y) = At(r.x + x, r.y + y);
    }
    return out;
}

Canvas Canvas::FittedSquare(int box, int canvasSize) const {
    Canvas out(canvasSize, canvasSize);
    if (Empty()) return out;
    // The longer side becomes exactly box, so small pictures are enlarged too. The minimum of 1
    // below keeps a very thin picture visible: 400 x 1 in a box of 100 would otherwise round to
    // height 0.
    const float k = static_cast<float>(box) / std::max(width_, height_);
    const int w = std::max(1, static_cast<int>(std::lround(width_ * k)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * k)));
    out.Draw(Resized(w, h), (canvasSize - w) / 2, (canvasSize - h) / 2);
    return out;
}

Canvas Canvas::Blurred(float radius) const {
    // Three box passes of half-width r stand in for the requested radius: 10 gives r = 6, a window
    // of 13 samples. The minimum of 1 means that even radius 0 blurs slightly.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    Canvas a = *this, b(width_, height_);
    auto pass = [&](const Canvas& src, Canvas& dst, bool horizontal) {
        const int len = horizontal ? width_ : height_;
        const int lines = horizontal ? height_ : width_;
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < len; ++i) {
                Pixel acc;
                for (int k = -r; k <= r; ++k) {
                    const int j = i + k;
                    if (j < 0 || j >= len) continue;  // transparent outside
                    const Pixel& p = horizontal ? src.At(j, line) : src.At(line, j);
                    acc.r += p.r, acc.g += p.g, acc.b += p.b, acc.a += p.a;
                }
                // Divides by the whole window, not by the samples found, so those beyond the edge
                // count as transparent. With r = 1, the first pixel of a solid line drops to 2/3;
                // leave a margin around shapes that must not fade at the border.
                const float n = 1.0f / (2 * r + 1);
                Pixel& d = horizontal ? dst.At(i, line) : dst.At(line, i);
                d = {acc.r * n, acc.g * n, acc.b * n, acc.a * n};
            }
        }
    };
    // A pass reads neighbours that must still be unblurred, so it needs a separate target. Each
    // round goes from a to b and back, which leaves the result in a.
    for (int i = 0; i < 3; ++i) {
        pass(a, b, true);
        pass(b, a, false);
    }
    return a;
}

Canvas Canvas::Silhouette(const Rgba& c) const {
    Canvas out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const float a = pixels_[i].a * c.a;
        out.pixels_[i] = {c.r * a, c.g * a, c.b * a, a};
    }
    return out;
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        const float a = std::clamp(p.a, 0.0f, 1.0f);
        // Fully transparent pixels become black instead of dividing by zero. A stored red of 0.25
        // at alpha 0.5 is straight red 0.5 and is saved as 128.
        const float inv = a > 0 ? 1.0f / a : 0.0f;
        out[i * 4 + 0] = q(p.r * inv);
        out[i * 4 + 1] = q(p.g * inv);
        out[i * 4 + 2] = q(p.b * inv);
        out[i * 4 + 3] = q(a);
    }
    return out;
}

Canvas Canvas::FromRgba8(const uint8_t* data, int width, int height, int pitch) {
    Canvas c(width, height);
    for (int y = 0; y < height; ++y) {
        // pitch is the distance between rows in bytes, so rows may carry padding after their width
        // * 4 bytes.
        const uint8_t* row = data + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            c.At(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a, row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    return c;
}

}  // namespace assetgen
