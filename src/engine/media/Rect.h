#pragma once

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= xMin() && px <= xMax() && py >= yMin() && py <= yMax(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
