#pragma once
// Debug lines in world space, drawn over the world by every camera in the frame they were asked
// for (a line asked for in an earlier frame is gone).
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

class Gizmos {
public:
    struct Line {
        Vector3 from, to;
        Color color;
    };

    static Color color;

    static void DrawLine(Vector3 from, Vector3 to);
    // The twelve edges of an axis-aligned box.
    static void DrawWireCube(Vector3 center, Vector3 size);
    // This frame's lines.
    static const std::vector<Line>& Lines();
    static void Clear();

private:
    static void DropOld();
};

}  // namespace engine
