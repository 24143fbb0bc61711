#include "ui/widgets/UIPositionIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

void UIPositionIndex::Awake() {
    afterAwake = true;
    if (!targetTransform) targetTransform = &transform();
}

void UIPositionIndex::SetIndex(int index) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(postions.size()) - 1));
    if (afterAwake && !postions.empty())
        if (Transform* t = targetTransform.get()) t->SetLocalPosition(postions[static_cast<size_t>(index)]);
    _index = index;
}
