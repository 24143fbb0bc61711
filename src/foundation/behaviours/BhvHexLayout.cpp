/*
 * Generates hexagon centres ring by ring from the middle and assigns them to children by sibling
 * index. The tile size comes from `width` and `innerRadius`, while boardRadius only sets how many
 * rings are produced. Children beyond the last tile are hidden.
 */
#include "foundation/behaviours/BhvHexLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace NxaUtils {

using engine::Vector2;

std::vector<Vector2> BhvHexLayout::GetHexLayoutPositions(int rings, float w, float inner, bool sortTop) {
    const float root3 = std::sqrt(3.0f);
    // The largest side with which `inner` rings of flat-topped hexagons fit a square of side w,
    // across and in height. With w 3 and inner 2 it is about 0.577, so h is 0.5 and neighbouring
    // centres are 1 apart.
    const float a = std::min(w / (inner * 3 - 1), w / (inner * 4 - 2) * 2 / root3);
    const float h = a * root3 / 2;
    auto dir = [](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return Vector2{std::cos(r), std::sin(r)};
    };
    std::vector<Vector2> out{{0, 0}};
    for (int i = 1; i < rings; ++i)
        for (int j = 1; j <= 6; ++j) {
            const Vector2 corner = dir(static_cast<float>(j) * 60 + 30) * (2 * h * static_cast<float>(i));
            out.push_back(corner);
            // Runs from this corner towards the next one, 120 degrees on from the corner's own
            // direction. The loop stops short of that corner, which the next j adds.
            const Vector2 along = dir(static_cast<float>(j + 2) * 60 + 30) * (2 * h);
            for (int k = 1; k < i; ++k) out.push_back(corner + along * static_cast<float>(k));
        }
    // The factor 100 makes height outweigh the distance from the middle column.
    if (sortTop)
        std::stable_sort(out.begin(), out.end(),
                         [](Vector2 p, Vector2 q) { return std::fabs(p.x) - 100 * p.y < std::fabs(q.x) - 100 * q.y; });
    return out;
}

// Capacity goes 1, 7, 19, so 8 children need 3 rings.
int BhvHexLayout::GetHexLayoutWidth(int childCount) {
    int rings = 1, capacity = 1;
    while (capacity < childCount) capacity += 6 * rings++;
    return rings;
}

// Returns full rings, so there can be more positions than children: 8 children get 19.
std::vector<Vector2> BhvHexLayout::GetHexLayoutPositions(int childCount, float inner) {
    return GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * inner, inner, true);
}

void BhvHexLayout::UpdateLayout() {
    // The list is static, so this replaces it for every layout.
    hexTiles = GetHexLayoutPositions(boardRadius, width, innerRadius, false);
    for (engine::Transform* child : transform().GetChildren()) {
        const int k = child->GetSiblingIndex();
        const bool shown = k < static_cast<int>(hexTiles.size());
        child->gameObject().SetActive(shown);
        if (shown) child->SetLocalPosition({hexTiles[k].x, 0, hexTiles[k].y});
    }
}

}  // namespace NxaUtils
