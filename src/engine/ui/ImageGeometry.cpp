/*
 * Turns a rectangle and its texture coordinates into triangles. Shapes are built from two helpers:
 * AddQuad for plain and sliced images, and AddFan for partial fills. A fill is first outlined in
 * the unit square by FillPolygon, with Fan tracing the radial ones, and AddFan then maps each
 * point to both the rectangle and the texture, so picture and shape stay aligned. No state is kept
 * between calls.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float kEps = 1e-5f;

Vector2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// Where a ray from `hub` (inside or on the edge of the unit square) leaves the square.
Vector2 ExitPoint(Vector2 hub, Vector2 d) {
    // The nearer wall decides the exit, and an axis the ray hardly moves along is skipped to avoid
    // dividing by almost zero. From (0.5, 0.5) at 0 degrees only x counts: t is 0.5 and the exit
    // is (1, 0.5).
    float t = 1e9f;
    if (std::fabs(d.x) > kEps) t = std::min(t, ((d.x > 0 ? 1.0f : 0.0f) - hub.x) / d.x);
    if (std::fabs(d.y) > kEps) t = std::min(t, ((d.y > 0 ? 1.0f : 0.0f) - hub.y) / d.y);
    Vector2 p = hub + d * t;
    // Rounding can put the point slightly outside the square, which would sample beyond the
    // image's texture region.
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// A fan from `hub` starting at angle `start` and turning by `sweep` degrees (negative: clockwise).
std::vector<Vector2> Fan(Vector2 hub, float start, float sweep) {
    // The hub must come first, since AddFan joins every triangle to the first point.
    std::vector<Vector2> out{hub, ExitPoint(hub, Direction(start))};
    const float span = std::fabs(sweep);
    const float sign = sweep < 0 ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 d = c - hub;
        // A hub that sits on a corner has no direction to that corner.
        if (d.sqrMagnitude() < kEps) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Measures how far the sweep turns before it meets the corner. For a clockwise sweep from
        // -90 about the centre, corner (0, 0) lies at -135, so it is met after 45 degrees.
        const float turned = Mathf::Repeat360((angle - start) * sign);
        // Corners at either end of the sweep are left out because the exit points already stand
        // there.
        if (turned > 1e-3f && turned < span - 1e-3f) corners.emplace_back(turned, c);
    }
    // Corners were gathered counter-clockwise from (0, 0), but the outline needs them in the order
    // the sweep meets them.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : corners) out.push_back(c.second);
    out.push_back(ExitPoint(hub, Direction(start + sweep)));
    return out;
}

Vector2 OnRect(const Rect& r, Vector2 unit) { return {r.x + r.width * unit.x, r.y + r.height * unit.y}; }

void AddFan(UIMesh& mesh, const Rect& rect, const ImageGeometry::UvRect& uv, const std::vector<Vector2>& poly) {
    if (poly.size() < 3) return;
    // Indices count from the start of the mesh, so the offset is taken before the new vertices go
    // in.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vector2 p : poly) mesh.vertices.push_back({OnRect(rect, p), uv.At(p)});
    for (std::uint32_t i = 1; i + 1 < poly.size(); ++i) mesh.AddTriangle(base, base + i, base + i + 1);
}

void AddQuad(UIMesh& mesh, Vector2 p0, Vector2 p1, Vector2 t0, Vector2 t1) {
    // Empty or inverted pieces add nothing, which lets Sliced pass all nine cells even when a
    // border is zero.
    if (p1.x - p0.x <= kEps || p1.y - p0.y <= kEps) return;
    const auto b = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({p0, t0});
    mesh.vertices.push_back({{p0.x, p1.y}, {t0.x, t1.y}});
    mesh.vertices.push_back({p1, t1});
    mesh.vertices.push_back({{p1.x, p0.y}, {t1.x, t0.y}});
    mesh.AddTriangle(b, b + 1, b + 2);
    mesh.AddTriangle(b, b + 2, b + 3);
}

}  // namespace

// Without a usable texture size the sprite's own rectangle stands in for it. In a texture 100
// high, a region with y from 20 to 60 gets v0 = 0.6 at the bottom and v1 = 0.2 at the top.
ImageGeometry::UvRect ImageGeometry::SpriteUv(const Sprite& sprite) {
    const float w =
        sprite.texture && sprite.texture->width > 0 ? static_cast<float>(sprite.texture->width) : sprite.rect.width;
    const float h =
        sprite.texture && sprite.texture->height > 0 ? static_cast<float>(sprite.texture->height) : sprite.rect.height;
    if (w <= 0 || h <= 0) return kWholeTexture;
    // Texture rows run from the top; the rectangle's bottom is the region's last row.
    return {sprite.rect.xMin() / w, sprite.rect.yMax() / h, sprite.rect.xMax() / w, sprite.rect.yMin() / h};
}

UIMesh ImageGeometry::Simple(const Rect& rect, const UvRect& uv) {
    UIMesh mesh;
    AddQuad(mesh, {rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}, uv.At({0, 0}), uv.At({1, 1}));
    return mesh;
}

UIMesh ImageGeometry::Sliced(const Rect& rect, const Sprite& sprite) {
    const UvRect uv = SpriteUv(sprite);
    float l = sprite.borderLeft, r = sprite.borderRight, b = sprite.borderBottom, t = sprite.borderTop;
    // Each axis shrinks by itself when its two borders do not fit: borders of 30 and 10 on a width
    // of 20 are halved to 15 and 5, leaving no middle column.
    const float sx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1.0f;
    const float sy = b + t > rect.height && b + t > 0 ? rect.height / (b + t) : 1.0f;
    const float xs[4] = {rect.xMin(), rect.xMin() + l * sx, rect.xMax() - r * sx, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b * sy, rect.yMax() - t * sy, rect.yMax()};
    const float sw = std::max(sprite.rect.width, 1.0f), sh = std::max(sprite.rect.height, 1.0f);
    // Texture cuts use the unshrunk borders, so a squeezed border still shows its full strip of
    // the sprite.
    const float ux[4] = {0, l / sw, 1 - r / sw, 1};
    const float uy[4] = {0, b / sh, 1 - t / sh, 1};
    UIMesh mesh;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            AddQuad(mesh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, uv.At({ux[i], uy[j]}), uv.At({ux[i + 1], uy[j + 1]}));
    return mesh;
}

std::vector<Vector2> ImageGeometry::FillPolygon(FillMethod method, int origin, bool clockwise, float amount) {
    const float f = Mathf::Clamp01(amount);
    if (f <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal: {
            // Origin 1 grows from the right edge, so 0.25 covers x from 0.75 to 1; other origins
            // grow from the left.
            const float x0 = origin == 1 ? 1 - f : 0, x1 = origin == 1 ? 1 : f;
            return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
        }
        case FillMethod::Vertical: {
            const float y0 = origin == 1 ? 1 - f : 0, y1 = origin == 1 ? 1 : f;
            return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
        }
        case FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right; the angle points into the square.
            static constexpr Vector2 kHubs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The sweep starts 45 degrees to one side of the inward diagonal. Origin 0 clockwise
            // starts at 90 and turns towards 0, so an amount of 0.5 ends on the diagonal at (1,
            // 1).
            static constexpr float kInward[] = {45, -45, -135, 135};
            const int o = std::clamp(origin, 0, 3);
            const float start = clockwise ? kInward[o] + 45 : kInward[o] - 45;
            return Fan(kHubs[o], start, (clockwise ? -90.0f : 90.0f) * f);
        }
        case FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge.
            static constexpr Vector2 kHubs[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // Starts a quarter turn from the inward direction, along the hub's own edge. Origin 0
            // clockwise runs from 180 towards 0, and half the amount ends straight up at (0.5, 1).
            static constexpr float kInward[] = {90, 0, -90, 180};
            const int o = std::clamp(origin, 0, 3);
            const float start = clockwise ? kInward[o] + 90 : kInward[o] - 90;
            return Fan(kHubs[o], start, (clockwise ? -180.0f : 180.0f) * f);
        }
        case FillMethod::Radial360: {
            // Origins: bottom, right, top, left: where the sweep starts, seen from the centre.
            static constexpr float kStart[] = {-90, 0, 90, 180};
            return Fan({0.5f, 0.5f}, kStart[std::clamp(origin, 0, 3)], (clockwise ? -360.0f : 360.0f) * f);
        }
    }
    return {};
}

UIMesh ImageGeometry::Filled(const Rect& rect, const UvRect& uv, FillMethod method, int origin, bool clockwise,
                             float amount) {
    UIMesh mesh;
    AddFan(mesh, rect, uv, FillPolygon(method, origin, clockwise, amount));
    return mesh;
}

Rect ImageGeometry::PreserveAspect(const Rect& rect, Vector2 pivot, float aspect) {
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    Rect out = rect;
    // A rectangle too wide for the ratio loses width, otherwise height. 200 by 100 at ratio 1
    // becomes 100 by 100, and a pivot of 0.5 moves x by half of the spare 100.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x += (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y += (rect.height - out.height) * pivot.y;
    }
    return out;
}

}  // namespace engine
