#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {

// The first `count` children in a row along `direction`, gridSize apart, placed around the
// layout by `pivot` (0.5 centres the row); the other children are hidden.
class BhvLineLayout : public engine::Component {
public:
    float gridSize = 1;
    engine::Vector3 direction{1, 0, 0};
    float pivot = 0.5f;

    int count() const { return _count; }
    // Clamped to 0 .. the number of children; lays the row out.
    void SetCount(int value);
    void UpdateLayout();

private:
    int _count = 0;
};

}  // namespace NxaUtils
