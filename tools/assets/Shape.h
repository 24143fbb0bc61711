#pragma once
#include <functional>
#include <vector>

namespace assetgen {

struct Point {
    float x = 0, y = 0;
};

// Axis-aligned bounds of where a shape can be inside; painting skips everything else.
struct Bounds {
    float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
    Bounds Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// A shape as a signed distance field in pixels: negative inside, positive outside. Distance
// fields give exact anti-aliasing, outlines (offsets) and soft shadows from one description.
class Shape {
public:
    using Field = std::function<float(float x, float y)>;

    explicit Shape(Field f, Bounds b = {}) : field_(std::move(f)), bounds_(b) {}
    float operator()(float x, float y) const { return field_(x, y); }
    const Bounds& Box() const { return bounds_; }

    static Shape RoundBox(float cx, float cy, float halfW, float halfH, float radius);
    static Shape Circle(float cx, float cy, float r);
    static Shape Capsule(Point a, Point b, float halfWidth);
    static Shape Polyline(const std::vector<Point>& pts, float halfWidth);
    static Shape Polygon(std::vector<Point> pts);
    static Shape Star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
    // The points on your right-hand side when you walk from a to b on the screen (y down).
    static Shape HalfPlane(Point a, Point b);

    Shape Union(const Shape& o) const;
    Shape Minus(const Shape& o) const;
    Shape Intersect(const Shape& o) const;
    // Grows the shape by d pixels (negative shrinks).
    Shape Offset(float d) const;
    // A band of half-width w around the outline.
    Shape Ring(float w) const;
    Shape Moved(float dx, float dy) const;
    Shape Rotated(float cx, float cy, float radians) const;

private:
    Field field_;
    Bounds bounds_;
};

}  // namespace assetgen
