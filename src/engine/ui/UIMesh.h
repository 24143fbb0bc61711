#pragma once
// Triangles a graphic is drawn with, in its rectangle's local space. uv is in texture space with
// (0, 0) at the texture's top-left corner; without a texture the graphic's rectangle maps to 0..1.
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Total area of the triangles (for checks and culling).
    float Area() const;
    // True when a triangle covers the point (edges included).
    bool Covers(Vector2 p) const;
};

}  // namespace engine
