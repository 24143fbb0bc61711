#pragma once
// Stand-in for the UI toolkit's rect transform until it lands: a size around a pivot in the
// object's local space.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class StandInRect : public engine::Component {
public:
    struct Bounds {
        float xMin, yMin, xMax, yMax;
        engine::Vector2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    };

    engine::Vector2 sizeDelta() const { return size_; }
    void SetSizeDelta(engine::Vector2 size) { size_ = size; }
    // (0, 0) is the lower-left corner, (0.5, 0.5) the centre.
    engine::Vector2 pivot() const { return pivot_; }
    void SetPivot(engine::Vector2 pivot) { pivot_ = pivot; }

    Bounds rect() const {
        const float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
        return {x0, y0, x0 + size_.x, y0 + size_.y};
    }
    bool Contains(engine::Vector2 local) const {
        const Bounds b = rect();
        return local.x >= b.xMin && local.x <= b.xMax && local.y >= b.yMin && local.y <= b.yMax;
    }

private:
    engine::Vector2 size_{100, 100};
    engine::Vector2 pivot_{0.5f, 0.5f};
};
