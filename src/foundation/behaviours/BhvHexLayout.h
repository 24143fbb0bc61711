#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace NxaUtils {

// Children on a hexagonal board of rings around the centre, in the ground plane.
class BhvHexLayout : public engine::Component {
public:
    float width = 3;
    float innerRadius = 2;
    float outerRadius = 1.5f;
    int boardRadius = 2;
    // The positions of the last layout.
    static inline std::vector<engine::Vector2> hexTiles;

    void UpdateLayout();
    // Ring 0 is the centre tile; ring i holds 6i tiles. sortTop orders the top rows first, each
    // from the centre outwards.
    static std::vector<engine::Vector2> GetHexLayoutPositions(int boardRadius, float width, float innerRadius,
                                                              bool sortTop);
    static std::vector<engine::Vector2> GetHexLayoutPositions(int childCount, float innerRadius);
    // The fewest rings that hold childCount tiles.
    static int GetHexLayoutWidth(int childCount);
};

}  // namespace NxaUtils
