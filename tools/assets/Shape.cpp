/*
 * Builds shapes as functions that return a signed distance, negative inside and positive outside,
 * each with a box that limits where a painter has to look. Combining methods leave their operands
 * alone: they wrap copies in a new function and work out a new box. A long chain of unions
 * therefore evaluates all its parts at each sample. The box must enclose the shape, or its edges
 * would be cut off when painted.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Shape Shape::RoundBox(float cx, float cy, float halfW, float halfH, float radius) {
    // A radius larger than half a side would break the formula, so it is limited; the extreme case
    // is a pill.
    radius = std::min({radius, halfW, halfH});
    return Shape(
        [=](float x, float y) {
            // qx and qy are measured from the centres of the corner arcs. For half sides 47 and 19
            // with radius 14, the middle gives -33 and -5, so the result is -5 - 14 = -19, the
            // distance to the nearest side.
            float qx = std::abs(x - cx) - halfW + radius;
            float qy = std::abs(y - cy) - halfH + radius;
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        {cx - halfW, cy - halfH, cx + halfW, cy + halfH});
}

Shape Shape::Circle(float cx, float cy, float r) {
    return Shape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r});
}

Shape Shape::Capsule(Point a, Point b, float halfWidth) {
    return Shape(
        [=](float x, float y) {
            float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
            float len2 = bx * bx + by * by;
            // h is the nearest place on the segment, 0 at a and 1 at b. Equal end points give h =
            // 0, which makes a plain disc.
            float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
            return std::hypot(px - bx * h, py - by * h) - halfWidth;
        },
        Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(halfWidth));
}

Shape Shape::Polyline(const std::vector<Point>& pts, float halfWidth) {
    // Needs at least one point. With exactly one, both ends are the same point and the result is a
    // dot.
    Shape s = Capsule(pts[0], pts[std::min<size_t>(1, pts.size() - 1)], halfWidth);
    for (size_t i = 2; i < pts.size(); ++i) s = s.Union(Capsule(pts[i - 1], pts[i], halfWidth));
    return s;
}

Shape Shape::Polygon(std::vector<Point> v) {
    // Needs at least one vertex, and neighbouring vertices must differ, since the edge length is a
    // divisor below.
    Bounds box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (const Point& p : v) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return Shape(
        [v = std::move(v)](float x, float y) {
            // Distances stay squared through the loop, so one square root at the end is enough.
            float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
            float sign = 1.0f;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                float wx = x - v[i].x, wy = y - v[i].y;
                float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
                float bx = wx - ex * h, by = wy - ey * h;
                d = std::min(d, bx * bx + by * by);
                // Each edge crossed level with the point flips the sign, and an odd number of
                // flips means inside, so vertices may run in either direction. Pairing >= with <
                // counts a vertex shared by two edges once.
                bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
        },
        box);
}

Shape Shape::Star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn puts the first outer point straight up when rotation is 0.
        // Outer and inner points then alternate, 45 degrees apart for a four-pointed star.
        float a = rotation - static_cast<float>(M_PI) / 2 + i * static_cast<float>(M_PI) / points;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Shape Shape::HalfPlane(Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Inside is the right-hand side on screen when going from a to b, which must differ. No box is
    // passed, so the default applies; Intersect with a bounded shape narrows it.
    return Shape([=](float x, float y) { return ((x - a.x) * dy - (y - a.y) * dx) / len; });
}

Shape Shape::Union(const Shape& o) const {
    const Bounds &p = bounds_, &q = o.bounds_;
    return Shape([a = *this, b = o](float x, float y) { return std::min(a(x, y), b(x, y)); },
                 {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)});
}

Shape Shape::Minus(const Shape& o) const {
    // Cutting away cannot enlarge a shape, so its own box still holds.
    return Shape([a = *this, b = o](float x, float y) { return std::max(a(x, y), -b(x, y)); }, bounds_);
}

Shape Shape::Intersect(const Shape& o) const {
    const Bounds &p = bounds_, &q = o.bounds_;
    // Shapes whose boxes do not meet get a box with its start beyond its end, which is an empty
    // area.
    return Shape([a = *this, b = o](float x, float y) { return std::max(a(x, y), b(x, y)); },
                 {std::max(p.x0, q.x0), std::max(p.y0, q.y0), std::min(p.x1, q.x1), std::min(p.y1, q.y1)});
}

Shape Shape::Offset(float d) const {
    // Positive d grows the shape and negative d shrinks it: a circle of radius 5 with -3 has
    // radius 2. The box is not shrunk, only larger than needed.
    return Shape([a = *this, d](float x, float y) { return a(x, y) - d; }, bounds_.Grown(std::max(d, 0.0f)));
}

Shape Shape::Ring(float w) const {
    // The band is centred on the outline, so it is 2 * w wide and half of it lies outside the
    // shape.
    return Shape([a = *this, w](float x, float y) { return std::abs(a(x, y)) - w; }, bounds_.Grown(w));
}

Shape Shape::Moved(float dx, float dy) const {
    const Bounds& b = bounds_;
    // The sample point is moved back by the offset, which has the effect of moving the shape
    // forward.
    return Shape([a = *this, dx, dy](float x, float y) { return a(x - dx, y - dy); },
                 {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy});
}

Shape Shape::Rotated(float cx, float cy, float radians) const {
    const float c = std::cos(-radians), s = std::sin(-radians);
    // Bounds of the shape's box corners carried into place.
    const Bounds& b = bounds_;
    Bounds box{1e9f, 1e9f, -1e9f, -1e9f};
    for (Point p : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x0, b.y1}, Point{b.x1, b.y1}}) {
        float px = p.x - cx, py = p.y - cy;
        // Corners turn the opposite way to the sample points below. For a quarter turn c is 0 and
        // s is -1, so a corner 1 to the right of the centre goes to 1 below it: clockwise on
        // screen.
        float rx = cx + px * c + py * s, ry = cy - px * s + py * c;
        box = {std::min(box.x0, rx), std::min(box.y0, ry), std::max(box.x1, rx), std::max(box.y1, ry)};
    }
    // A box reaching past 1e8 counts as unbounded, and its turned corners would mean nothing, so
    // the default box replaces it.
    if (b.x0 < -1e8f || b.x1 > 1e8f || b.y0 < -1e8f || b.y1 > 1e8f) box = {};
    return Shape(
        [a = *this, cx, cy, c, s](float x, float y) {
            float px = x - cx, py = y - cy;
            return a(cx + px * c - py * s, cy + px * s + py * c);
        },
        box);
}

}  // namespace assetgen
