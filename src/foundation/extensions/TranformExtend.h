#pragma once

#include "engine/core/Transform.h"

namespace NxaUtils {

class TranformExtend {
public:
    // Every child goes at the end of the frame; childCount is unchanged until then.
    static void DestroyChildren(engine::Transform& transform);
    // From the last child to the first, at once.
    static void DestroyChildrenImmediate(engine::Transform& transform);
    static engine::Transform* GetLastChild(const engine::Transform& transform);
    // Throws std::out_of_range for a transform without children.
    static engine::Transform& GetFirstChild(const engine::Transform& transform);
    // Sibling order by name: letters compared without case first, then lower case before upper
    // case, then byte order. Not stable: equal names may swap.
    static void SortChildrenByName(engine::Transform& transform, bool reverse = false);
};

}  // namespace NxaUtils
