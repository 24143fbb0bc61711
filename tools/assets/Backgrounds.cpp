/*
 * Paints the full-size background pictures in code. Each board painter starts from a gradient made
 * by Ground, lays a faint pattern over it and ends with Vignette, so the darkening also covers the
 * pattern. Build returns the five board pictures under fixed names, while Home reuses the festive
 * one and adds rays and a glow on top. Scattered decorations take their positions from a generator
 * with a fixed seed.
 */
#include "Backgrounds.h"

#include <cmath>
#include <cstdint>

#include "Paint.h"

namespace assetgen {

namespace {

constexpr float kW = Backgrounds::kWidth;
constexpr float kH = Backgrounds::kHeight;

// Deterministic numbers for scattering decorations (the same file on every build).
class Scatter {
public:
    // A xorshift state of zero would stay zero for good; the + 1 keeps seed 0 away from it.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Keeps the low 24 bits, which a float holds exactly, so the result runs from 0 up to but
        // not including 1.
        return (state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};

Canvas Ground(const Paint& paint) {
    Canvas c(Backgrounds::kWidth, Backgrounds::kHeight);
    // The third and fourth arguments are half extents, so the box reaches far beyond the canvas
    // and its edges never show.
    Painter(c).Fill(Shape::RoundBox(kW / 2, kH / 2, kW, kH, 0), paint);
    return c;
}

// Darkens the corners a little so the eye rests on the middle of the board.
void Vignette(Canvas& c, float strength) {
    // The gradient is clear up to 0.55 of its 960-pixel radius, or 528 pixels from the centre. The
    // farthest corners are about 791 pixels away, at 0.82 of the radius, so even they stay below
    // full strength.
    Painter(c).Fill(Shape::RoundBox(kW / 2, kH / 2, kW, kH, 0),
                    Paint::Radial({kW / 2, kH * 0.45f}, kH * 0.75f,
                                  {{0, Rgba{0, 0, 0, 0}}, {0.55f, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, strength}}}));
}

// Mahjong-table felt: deep jade with a fine diamond lattice.
Canvas Jade() {
    Canvas c =
        Ground(Paint::Radial({kW / 2, kH * 0.42f}, kH * 0.7f, {{0, Rgba::Hex(0x3E8E6A)}, {1, Rgba::Hex(0x1D5B43)}}));
    Shape lattice([](float x, float y) {
        const float s = 48;
        // Each term is zero along diagonals 48 apart, such as x + y = 24, 72 and so on, and the
        // shape is negative within 0.8 of one. The abs is needed because fmod keeps the sign of
        // its input. Adding 4 * s shifts by whole periods and so leaves the lines in place.
        float u = std::fmod(std::abs(x + y), s) - s / 2, v = std::fmod(std::abs(x - y + 4 * s), s) - s / 2;
        return std::min(std::abs(u), std::abs(v)) - 0.8f;
    });
    Painter(c).Fill(lattice, Rgba{1, 1, 1, 0.05f});
    Vignette(c, 0.25f);
    return c;
}

// Festive red with rows of faint auspicious clouds in gold.
Canvas Festive(const Theme& t) {
    Canvas c = Ground(Paint::Vertical(0, kH, {{0, Rgba::Hex(0xB8282A)}, {1, Rgba::Hex(0x7E1418)}}));
    Painter p(c);
    const Rgba gold = t.Color("gold").WithAlpha(0.09f);
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 90, half the column step, so the clouds are staggered like bricks.
            float cx = col * 180.0f + (row % 2) * 90.0f, cy = row * 120.0f + 40;
            Shape cloud = Shape::Circle(cx, cy, 22)
                              .Union(Shape::Circle(cx - 26, cy + 10, 16))
                              .Union(Shape::Circle(cx + 26, cy + 10, 16))
                              .Union(Shape::Capsule({cx - 40, cy + 22}, {cx + 40, cy + 22}, 8));
            // The ring is taken after the union, so only the outer contour of the cloud is drawn
            // and not the arcs where its parts overlap.
            p.Fill(cloud.Ring(2.2f), gold);
            // The half-plane's edge runs through the circle's centre, which leaves half a ring as
            // the curl inside the cloud.
            p.Fill(Shape::Circle(cx, cy, 9).Ring(2.0f).Intersect(Shape::HalfPlane({cx + 20, cy}, {cx - 20, cy})), gold);
        }
    }
    Vignette(c, 0.3f);
    return c;
}

// Soft sky blue with out-of-focus light circles.
Canvas Sky() {
    Canvas c = Ground(Paint::Vertical(0, kH, {{0, Rgba::Hex(0x4E8FC9)}, {1, Rgba::Hex(0x86BFE3)}}));
    Painter p(c);
    Scatter rnd(7);
    for (int i = 0; i < 46; ++i) {
        // The radius is kept because it also sets the softness: a circle of radius 40 gets a soft
        // edge of 10.
        float r = rnd.Range(18, 70);
        p.FillSoft(Shape::Circle(rnd.Range(0, kW), rnd.Range(0, kH), r), Rgba{1, 1, 1, rnd.Range(0.05f, 0.12f)},
                   r * 0.25f);
    }
    Vignette(c, 0.15f);
    return c;
}

// Dusk: plum to rose, with small stars.
Canvas Dusk() {
    Canvas c = Ground(
        Paint::Vertical(0, kH, {{0, Rgba::Hex(0x4A2F6E)}, {0.6f, Rgba::Hex(0x8A4A85)}, {1, Rgba::Hex(0xC06A7E)}}));
    Painter p(c);
    Scatter rnd(11);
    for (int i = 0; i < 90; ++i) {
        float x = rnd.Range(0, kW), y = rnd.Range(0, kH * 0.8f), r = rnd.Range(1.2f, 3.2f);
        // Stars fade as they get lower. The factor is 1 at the top and falls to 0.2 at y = 1024,
        // the lowest a star can be.
        p.FillSoft(Shape::Circle(x, y, r), Rgba{1, 0.95f, 0.85f, rnd.Range(0.25f, 0.6f) * (1 - y / kH)}, 1.5f);
    }
    for (int i = 0; i < 8; ++i) {
        float x = rnd.Range(30, kW - 30), y = rnd.Range(40, kH * 0.6f);
        p.Fill(Shape::Star(x, y, 9, 3.5f, 4), Rgba{1, 0.95f, 0.8f, 0.35f});
    }
    Vignette(c, 0.2f);
    return c;
}

// Warm wood: amber with gentle wavy grain.
Canvas Wood() {
    Canvas c = Ground(Paint::Vertical(0, kH, {{0, Rgba::Hex(0xB7773F)}, {1, Rgba::Hex(0x8A5428)}}));
    Shape grain([](float x, float y) {
        // The grain lines are level curves of w, 26 apart. The two sines together move a line by
        // at most 9 + 4 = 13 pixels from straight.
        float w = y + 9 * std::sin(x * 0.011f + y * 0.004f) + 4 * std::sin(x * 0.037f + 1.3f);
        float band = std::fmod(std::abs(w), 26.0f) - 13;
        return std::abs(band) - 1.1f;
    });
    Painter(c).Fill(grain, Rgba::Hex(0x5A3212, 0.12f));
    Vignette(c, 0.25f);
    return c;
}

}  // namespace

Canvas Backgrounds::Home(const Theme& t) {
    Canvas c = Festive(t);
    Painter p(c);
    // Gold rays from behind the title, fading out towards the edges.
    constexpr float kCx = kW / 2, kCy = kH * 0.33f;
    constexpr int kRays = 18;
    constexpr float kPi = 3.14159265f;
    const Paint fade = Paint::Radial({kCx, kCy}, kH * 0.7f,
                                     {{0, t.Color("goldLight").WithAlpha(0.16f)}, {1, t.Color("gold").WithAlpha(0)}});
    for (int i = 0; i < kRays; ++i) {
        // Rays start every 20 degrees and are 10 degrees wide, so ray and gap alternate evenly.
        // Their length of 2000 exceeds the distance to the farthest corner, about 930, so their
        // ends stay out of sight.
        const float a0 = i * 2 * kPi / kRays, a1 = a0 + kPi / kRays;
        p.Fill(Shape::Polygon({{kCx, kCy},
                               {kCx + 2000 * std::cos(a0), kCy + 2000 * std::sin(a0)},
                               {kCx + 2000 * std::cos(a1), kCy + 2000 * std::sin(a1)}}),
               fade);
    }
    p.FillSoft(Shape::Circle(kCx, kCy, 170), t.Color("goldLight").WithAlpha(0.22f), 150);
    return c;
}

// The names and their order are fixed here, and only bg2 takes colours from the theme.
std::vector<Backgrounds::Named> Backgrounds::Build(const Theme& theme) {
    std::vector<Named> out;
    out.push_back({"bg1", Jade()});
    out.push_back({"bg2", Festive(theme)});
    out.push_back({"bg3", Sky()});
    out.push_back({"bg4", Dusk()});
    out.push_back({"bg5", Wood()});
    return out;
}

}  // namespace assetgen
