#pragma once
// The screen-space box (world units: screen pixels) of UI rectangles, for layout checks.
#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::string what;

    void Add(engine::Vector3 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Overlaps(const Box& o) const {
        constexpr float kSlack = 0.5f;
        return x0 < o.x1 - kSlack && o.x0 < x1 - kSlack && y0 < o.y1 - kSlack && o.y0 < y1 - kSlack;
    }
    // Inside [x0, x1] x [y0, y1], give or take half a pixel.
    bool Within(float ax0, float ay0, float ax1, float ay1) const {
        constexpr float kSlack = 0.5f;
        return x0 >= ax0 - kSlack && y0 >= ay0 - kSlack && x1 <= ax1 + kSlack && y1 <= ay1 + kSlack;
    }
    std::string Text() const {
        std::ostringstream s;
        s << what << " [" << x0 << ", " << y0 << " .. " << x1 << ", " << y1 << "]";
        return s.str();
    }
};

inline Box WorldBox(const engine::Transform& t, std::string what) {
    Box b;
    b.what = std::move(what);
    for (const engine::Vector3& c : dynamic_cast<const engine::RectTransform&>(t).GetWorldCorners()) b.Add(c);
    return b;
}

}  // namespace testsupport
