/*
 * Measures a triangle list and tests points against it, both by signed cross products over index
 * triples, so winding does not matter.
 */
#include "engine/ui/UIMesh.h"

#include <cmath>

namespace engine {
namespace {
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

float UIMesh::Area() const {
    float sum = 0;
    // Adding to i rather than subtracting from size() keeps an empty list from wrapping around.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        sum += std::fabs(Cross(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                               vertices[indices[i + 2]].position)) /
               2;
    return sum;
}

bool UIMesh::Covers(Vector2 p) const {
    constexpr float eps = 1e-4f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                      c = vertices[indices[i + 2]].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        const bool hasNeg = d1 < -eps || d2 < -eps || d3 < -eps;
        const bool hasPos = d1 > eps || d2 > eps || d3 > eps;
        // Mixed signs mean the point is outside. Without the area check, a triangle collapsed to
        // one point would give three zeros and cover everything.
        if (!(hasNeg && hasPos) && std::fabs(Cross(a, b, c)) > eps) return true;
    }
    return false;
}

}  // namespace engine
