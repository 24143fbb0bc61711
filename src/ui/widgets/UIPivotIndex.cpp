#include "ui/widgets/UIPivotIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

RectTransform* UIPivotIndex::rect() const { return GetComponent<RectTransform>(); }

Vector2 UIPivotIndex::GetPivot(int index) const {
    if (pivots.empty()) return {0.5f, 0.5f};
    return pivots[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(pivots.size()) - 1))];
}

void UIPivotIndex::SetIndex(int index) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(pivots.size()) - 1));
    if (!pivots.empty())
        if (RectTransform* r = rect()) r->SetPivot(pivots[static_cast<size_t>(index)]);
    _index = index;
}
