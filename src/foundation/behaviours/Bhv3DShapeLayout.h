#pragma once
// An arranging tool for building levels: stacks its children as a tower of rings, a heap of
// lines, or lines side by side on the ground. Run UpdateLayout after changing the settings.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {

class Bhv3DShapeLayout : public engine::Component {
public:
    enum class Shape { Tower = 0, Heap = 1, Plane = 2 };
    struct TowerInfo {
        int bottomCount = 6;
        float bottomRadius = 1;
        float bottomSpin = 0;
        int offsetCount = 1;
        float offsetRadius = 0.1f;
        float offsetTowerSpin = 15;
        bool autoSize = false;
    };

    TowerInfo towerInfo;
    engine::Vector3 cellSize{1, 1, 1};
    Shape shape = Shape::Tower;
    std::vector<engine::Vector3> _sortPosition;

    void UpdateLayout();

    // Level sizes from the bottom for childCount children.
    static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
    static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount);
    static float GetRadiusScaleByCount(int height);
    static std::vector<engine::Vector3> GetLinePositions(float width, int count, float offsetZ);
    static std::vector<engine::Vector3> GetRingPositions(float radius, int count, float offsetAngle);

private:
    std::vector<engine::Vector3> ShapePositions(int childCount) const;
};

}  // namespace NxaUtils
