#include "engine/media/sdl/TriangleRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sdl/ModulatedBlend.h"

namespace engine::sdl {
namespace {

// Twice the signed area of (a, b, c): positive when c is left of a -> b in y-down coordinates.
inline double Edge(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// A pixel centre on an edge belongs to the triangle on its top or left side only.
inline bool TopLeft(double ax, double ay, double bx, double by) { return (ay == by && bx < ax) || by < ay; }

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

void TriangleRaster::Fill(const Target& t, const Source& s, const Point& p0, const Point& p1, const Point& p2) {
    const Point* q[3] = {&p0, &p1, &p2};
    double area = Edge(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
    if (std::abs(area) < 1e-9) return;
    if (area < 0) {  // the other winding: the same triangle
        std::swap(q[1], q[2]);
        area = -area;
    }
    const Point &a = *q[0], &b = *q[1], &c = *q[2];
    const int x0 = std::max(t.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(t.x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
    const int y0 = std::max(t.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(t.y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    // Edge functions for the weights of a, b and c, and how they change a column and a row on.
    struct Line {
        double w, dx, dy;
        bool inclusive;
    };
    auto line = [&](const Point& from, const Point& to) {
        const double cx = x0 + 0.5, cy = y0 + 0.5;
        return Line{Edge(from.x, from.y, to.x, to.y, cx, cy), -(static_cast<double>(to.y) - from.y),
                    static_cast<double>(to.x) - from.x, TopLeft(from.x, from.y, to.x, to.y)};
    };
    const Line wa = line(b, c), wb = line(c, a), wc = line(a, b);
    const bool oneColour =
        a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b && a.a == b.a && a.a == c.a;
    const ModulatedBlend flat{a.r, a.g, a.b, a.a};
    if (oneColour && a.a == 0) return;
    const double tw = s.pixels ? s.width : 1, th = s.pixels ? s.height : 1;
    const double inv = 1.0 / area;
    // Texture position in texels as a plane over the output: at the first pixel centre, and its
    // change a column and a row on.
    auto plane = [&](double ka, double kb, double kc, double scale) {
        return Line{(wa.w * ka + wb.w * kb + wc.w * kc) * inv * scale,
                    (wa.dx * ka + wb.dx * kb + wc.dx * kc) * inv * scale,
                    (wa.dy * ka + wb.dy * kb + wc.dy * kc) * inv * scale, false};
    };
    const Line pu = plane(a.u, b.u, c.u, tw), pv = plane(a.v, b.v, c.v, th);
    auto inside = [](const Line& l, double w) { return w > 0 || (w == 0 && l.inclusive); };
    // The columns of a row inside one edge, narrowed into [lo, hi]: solved, then the solution's
    // neighbours checked with the exact test, so rounding never decides a pixel.
    // Where each edge crosses a row, x0 + cross + step * (y - y0), a multiply a row instead of a
    // division.
    struct Crossing {
        double at, step;
    };
    auto crossing = [&](const Line& l) { return l.dx == 0 ? Crossing{0, 0} : Crossing{x0 - l.w / l.dx, -l.dy / l.dx}; };
    const Crossing ca = crossing(wa), cb = crossing(wb), cc = crossing(wc);
    auto narrow = [&](const Line& l, const Crossing& cr, double dy, double rowW, int& lo, int& hi) {
        if (l.dx == 0) {
            if (!inside(l, rowW)) hi = lo - 1;
            return;
        }
        // Held near the span: a nearly level edge crosses far off.
        const double at = std::clamp(cr.at + cr.step * dy, lo - 1.0, hi + 1.0);
        auto in = [&](int x) { return inside(l, rowW + l.dx * (x - x0)); };
        if (l.dx > 0) {
            // Truncated, not rounded up: the checks below move it onto the exact edge either way.
            int x = std::max(lo, static_cast<int>(at));
            while (x <= hi && !in(x)) ++x;
            while (x > lo && in(x - 1)) --x;
            lo = x;
        } else {
            int x = std::min(hi, static_cast<int>(at) + 1);
            while (x >= lo && !in(x)) --x;
            while (x < hi && in(x + 1)) ++x;
            hi = x;
        }
    };
    if (row_.size() < static_cast<std::size_t>(x1 - x0)) row_.resize(static_cast<std::size_t>(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        const double dy = y - y0;
        const double ra = wa.w + wa.dy * dy, rb = wb.w + wb.dy * dy, rc = wc.w + wc.dy * dy;
        int first = x0, last = x1 - 1;
        narrow(wa, ca, dy, ra, first, last);
        if (first <= last) narrow(wb, cb, dy, rb, first, last);
        if (first <= last) narrow(wc, cc, dy, rc, first, last);
        if (first > last) continue;
        std::uint32_t* out = t.pixels + static_cast<long>(y) * t.pitch;
        const double fx = first - x0;
        const int n = last - first + 1;
        if (s.pixels) {
            float u = static_cast<float>(pu.w + pu.dy * dy + pu.dx * fx),
                  v = static_cast<float>(pv.w + pv.dy * dy + pv.dx * fx);
            const float du = static_cast<float>(pu.dx), dv = static_cast<float>(pv.dx);
            const float uMax = static_cast<float>(s.width - 1), vMax = static_cast<float>(s.height - 1);
            for (int i = 0; i < n; ++i, u += du, v += dv) {
                const int tx = static_cast<int>(std::clamp(u, 0.0f, uMax)),
                          ty = static_cast<int>(std::clamp(v, 0.0f, vMax));
                row_[static_cast<std::size_t>(i)] = s.pixels[static_cast<long>(ty) * s.pitch + tx];
            }
        }
        if (oneColour) {
            if (s.pixels)
                flat.Blend(row_.data(), 0, 1, out + first, 0, n, 1);
            else
                flat.Blend(&kWhite, 0, 0, out + first, 0, n, 1);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const double dx = fx + i;
            const double la = ra + wa.dx * dx, lb = rb + wb.dx * dx, lc = rc + wc.dx * dx;
            auto mix = [&](std::uint8_t ka, std::uint8_t kb, std::uint8_t kc) {
                return static_cast<std::uint8_t>(std::clamp((la * ka + lb * kb + lc * kc) * inv + 0.5, 0.0, 255.0));
            };
            const ModulatedBlend here{mix(a.r, b.r, c.r), mix(a.g, b.g, c.g), mix(a.b, b.b, c.b), mix(a.a, b.a, c.a)};
            const std::uint32_t sample = s.pixels ? row_[static_cast<std::size_t>(i)] : kWhite;
            if (here.a != 0) out[first + i] = here.Pixel(sample, out[first + i]);
        }
    }
}

}  // namespace engine::sdl
