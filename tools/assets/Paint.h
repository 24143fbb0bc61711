#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Shape.h"

namespace assetgen {

// Colour as a function of position: solid colours and gradients with any number of stops.
class Paint {
public:
    using Stops = std::vector<std::pair<float, Rgba>>;
    using Field = std::function<Rgba(float x, float y)>;

    Paint(const Rgba& c);  // NOLINT: a colour is a paint
    explicit Paint(Field f) : field_(std::move(f)) {}
    Rgba operator()(float x, float y) const { return field_(x, y); }

    static Paint Linear(Point from, Point to, Stops stops);
    static Paint Vertical(float y0, float y1, Stops stops) { return Linear({0, y0}, {0, y1}, std::move(stops)); }
    static Paint Radial(Point centre, float radius, Stops stops);
    static Rgba At(const Stops& stops, float t);

private:
    Field field_;
};

struct ShapeStyle {
    Paint fill = Rgba{1, 1, 1, 1};
    float outlineWidth = 0;
    Rgba outline{0, 0, 0, 0};
    float shadowDx = 0, shadowDy = 0, shadowBlur = 0;
    Rgba shadow{0, 0, 0, 0};
};

// Rasterises shapes onto a canvas with one pixel of anti-aliasing.
class Painter {
public:
    explicit Painter(Canvas& c) : canvas_(c) {}

    void Fill(const Shape& s, const Paint& p);
    // Coverage falls off over `softness` pixels on both sides of the outline: glows, shadows.
    void FillSoft(const Shape& s, const Paint& p, float softness);
    void Draw(const Shape& s, const ShapeStyle& style);

private:
    Canvas& canvas_;
};

}  // namespace assetgen
