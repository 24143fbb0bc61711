/*
 * Turns shapes into pixels. A Shape gives the signed distance from a point to its outline,
 * negative inside; the Painter samples it at pixel centres, converts it to coverage and blends in
 * the Paint's colour for that point. Paints hold their own copies of colours and stops, so they
 * may outlive the arguments they were made from.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Paint::Paint(const Rgba& c) : field_([c](float, float) { return c; }) {}

// Stops must be non-empty and in ascending order; a t outside their range takes the nearest end
// colour. With stops at 0 and 0.5, t = 0.125 gives k = 0.25, smoothed to 0.156.
Rgba Paint::At(const Stops& stops, float t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            float k = span > 0 ? (t - stops[i - 1].first) / span : 1.0f;
            k = k * k * (3 - 2 * k);  // smooth, so gradients have no visible bands at stops
            return Rgba::Mix(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint Paint::Linear(Point from, Point to, Stops stops) {
    // The two points must differ, as len2 is a divisor. For Vertical(20, 76), y = 48 gives t = 28
    // / 56 = 0.5, whatever x is.
    float dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
    return Paint([=](float x, float y) {
        float t = ((x - from.x) * dx + (y - from.y) * dy) / len2;
        return At(stops, t);
    });
}

Paint Paint::Radial(Point c, float radius, Stops stops) {
    return Paint([=](float x, float y) { return At(stops, std::hypot(x - c.x, y - c.y) / radius); });
}

namespace {

struct Span {
    int x0, y0, x1, y1;
};

Span Clip(const Bounds& b, const Canvas& c) {
    auto lo = [](float v, int hi) { return std::clamp(static_cast<int>(std::floor(v)), 0, hi); };
    auto up = [](float v, int hi) { return std::clamp(static_cast<int>(std::ceil(v)), 0, hi); };
    // The extra pixel leaves room for edge coverage, which reaches half a pixel past the outline.
    return {lo(b.x0 - 1, c.Width()), lo(b.y0 - 1, c.Height()), up(b.x1 + 1, c.Width()), up(b.y1 + 1, c.Height())};
}

}  // namespace

void Painter::Fill(const Shape& s, const Paint& p) {
    const Span sp = Clip(s.Box(), canvas_);
    for (int y = sp.y0; y < sp.y1; ++y) {
        for (int x = sp.x0; x < sp.x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // A centre on the outline gets half coverage; half a pixel inside gives 1, half a
            // pixel outside 0.
            float cov = std::clamp(0.5f - s(fx, fy), 0.0f, 1.0f);
            if (cov > 0) canvas_.Blend(x, y, p(fx, fy).Premultiplied(), cov);
        }
    }
}

void Painter::FillSoft(const Shape& s, const Paint& p, float softness) {
    const Span sp = Clip(s.Box().Grown(softness), canvas_);
    for (int y = sp.y0; y < sp.y1; ++y) {
        for (int x = sp.x0; x < sp.x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // Softness must be above 0. At softness 4, coverage runs from 0 at 4 pixels outside to
            // 1 at 4 pixels inside.
            float t = std::clamp(0.5f - s(fx, fy) / (2 * softness), 0.0f, 1.0f);
            float cov = t * t * (3 - 2 * t);
            if (cov > 0) canvas_.Blend(x, y, p(fx, fy).Premultiplied(), cov);
        }
    }
}

void Painter::Draw(const Shape& s, const ShapeStyle& st) {
    if (st.shadow.a > 0) {
        Shape moved = s.Offset(st.outlineWidth).Moved(st.shadowDx, st.shadowDy);
        // Zero blur must take the other branch, because FillSoft divides by the softness.
        if (st.shadowBlur > 0) {
            FillSoft(moved, st.shadow, st.shadowBlur);
        } else {
            Fill(moved, st.shadow);
        }
    }
    // The outline is a whole enlarged shape beneath the fill, so a translucent fill lets it show
    // through.
    if (st.outlineWidth > 0 && st.outline.a > 0) Fill(s.Offset(st.outlineWidth), st.outline);
    Fill(s, st.fill);
}

}  // namespace assetgen
