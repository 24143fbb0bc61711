/*
 * Places the shown children in world space and toggles the rest off by sibling index; until
 * SetCount is called the count is 0 and a layout hides them all.
 */
#include "foundation/behaviours/BhvLineLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace NxaUtils {

void BhvLineLayout::SetCount(int value) {
    _count = std::clamp(value, 0, transform().childCount());
    UpdateLayout();
}

void BhvLineLayout::UpdateLayout() {
    // s is the index that falls on the origin. With pivot 0.5, 3 children give s = 1 and steps -1,
    // 0, 1; 4 give s = 1.5 and steps -1.5 to 1.5.
    const float a = std::floor(pivot * static_cast<float>(_count));
    const float s = _count % 2 == 1 ? a : a - 0.5f;
    const engine::Vector3 unit = direction.normalized();
    const engine::Vector3 origin = transform().position();
    int n = 0;
    for (engine::Transform* child : transform().GetChildren()) {
        const bool shown = child->GetSiblingIndex() < _count;
        child->gameObject().SetActive(shown);
        if (!shown) continue;
        child->SetPosition(origin + unit * (gridSize * (static_cast<float>(n) - s)));
        ++n;
    }
}

}  // namespace NxaUtils
