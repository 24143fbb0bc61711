/*
 * Splits the number of children into level sizes, turns each level into a row of points and puts
 * child k at point k. GetTowerHeights does the splitting; ShapePositions passes each size to the
 * ring or line helper and raises or shifts the row by its level. UpdateLayout keeps the result in
 * _sortPosition and writes it to the children's local positions. The static helpers hold no state.
 */
#include "foundation/behaviours/Bhv3DShapeLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace NxaUtils {

using engine::Vector3;

// The sizes add up to childCount. With bottomCount 4 and offsetCount 1, 10 children give 4, 3, 2,
// 1. An offsetCount of 0 repeats the bottom size until the children run out.
std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
    if (childCount <= 0) return {};
    if (bottomCount <= 0) return {childCount};
    std::vector<int> heights;
    int left = childCount;
    for (int size = bottomCount; left > 0 && size > 0; size -= offsetCount) {
        heights.push_back(std::min(size, left));
        left -= heights.back();
    }
    // Children left over repeat the sizes from the bottom up, each next to the first level of
    // that size.
    const std::vector<int> sizes = heights;
    // Reached with children left only when the sizes shrank to nothing. 16 children from a bottom
    // of 4 leave 6 over: 4 go in after the first 4 and 2 after the first 3, giving 4, 4, 3, 2, 2,
    // 1. The sizes come from a copy because the insertions change heights.
    for (size_t k = 0; left > 0; ++k) {
        const int size = sizes[k % sizes.size()];
        const int take = std::min(size, left);
        heights.insert(std::find(heights.begin(), heights.end(), size) + 1, take);
        left -= take;
    }
    return heights;
}

// Grows levels from the top down until they hold childCount, then limits the last one to 1 ..
// maxBottom. With topCount 1 and offsetCount 1, 10 children need 1 + 2 + 3 + 4, so the bottom is
// 4; 11 children need 5.
int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
    if (offsetCount == 0) return std::min(maxBottom, childCount);
    int size = std::max(1, topCount), used = 0, last = size;
    while (used < childCount) {
        used += size;
        last = size;
        size += std::abs(offsetCount);
    }
    return std::clamp(last, 1, std::max(1, maxBottom));
}

// Past the table the scale grows by 0.14 for each extra item, continuing from the entry for 6: a
// count of 7 gives 1.29.
float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
    static const float table[] = {0.0f, 0.0f, 0.5f, 0.67f, 1.0f, 1.05f, 1.15f};
    if (height < 0) return 0;
    if (height <= 6) return table[height];
    return 1.15f + 0.14f * static_cast<float>(height - 6);
}

// Points sit at the middles of equal cells, so the row is centred on x = 0: width 3 and count 3
// give -1, 0 and 1.
std::vector<Vector3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float offsetZ) {
    if (count <= 1) return {Vector3::zero()};
    std::vector<Vector3> out;
    for (int k = 0; k < count; ++k)
        out.push_back({((static_cast<float>(k) + 0.5f) / static_cast<float>(count) - 0.5f) * width, 0, offsetZ});
    return out;
}

// Angles run from +x towards +z, starting at offsetAngle degrees.
std::vector<Vector3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
    if (count <= 1) return {Vector3::zero()};
    std::vector<Vector3> out;
    for (int k = 0; k < count; ++k) {
        const float a =
            (static_cast<float>(k) * 360 / static_cast<float>(count) + offsetAngle) * engine::Mathf::Deg2Rad;
        out.push_back({std::cos(a) * radius, 0, std::sin(a) * radius});
    }
    return out;
}

std::vector<Vector3> Bhv3DShapeLayout::ShapePositions(int childCount) const {
    std::vector<Vector3> out;
    const std::vector<int> heights = GetTowerHeights(childCount, towerInfo.bottomCount, towerInfo.offsetCount);
    // With autoSize the radius follows the bottom level's size: 6 children and a cell 1 wide give
    // 2 * 1.15 = 2.3.
    const float bottomRadius = towerInfo.autoSize && !heights.empty()
                                   ? 2 * GetRadiusScaleByCount(heights.front()) * cellSize.x
                                   : towerInfo.bottomRadius;
    for (size_t level = 0; level < heights.size(); ++level) {
        const float l = static_cast<float>(level);
        std::vector<Vector3> row;
        switch (shape) {
            case Shape::Tower:
                // Each level a little narrower and turned a little further.
                row = GetRingPositions(std::max(0.0f, bottomRadius - l * towerInfo.offsetRadius), heights[level],
                                       towerInfo.bottomSpin + l * towerInfo.offsetTowerSpin);
                for (Vector3& p : row) p.y = l * cellSize.y;
                break;
            case Shape::Heap:
                // A width of count * cellSize.x keeps neighbours exactly one cell apart, whatever
                // the size of the level.
                row = GetLinePositions(static_cast<float>(heights[level]) * cellSize.x, heights[level], 0);
                for (Vector3& p : row) p.y = l * cellSize.y;
                break;
            case Shape::Plane:
                row = GetLinePositions(static_cast<float>(heights[level]) * cellSize.x, heights[level], 0);
                for (Vector3& p : row) p.z = l * cellSize.z;
                break;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void Bhv3DShapeLayout::UpdateLayout() {
    const auto children = transform().GetChildren();
    // A child that gets no position below stays parked out here instead of keeping its old place.
    for (engine::Transform* c : children) c->SetLocalPosition({999, 999, 999});
    _sortPosition = ShapePositions(static_cast<int>(children.size()));
    for (size_t k = 0; k < children.size() && k < _sortPosition.size(); ++k)
        children[k]->SetLocalPosition(_sortPosition[k]);
}

}  // namespace NxaUtils
