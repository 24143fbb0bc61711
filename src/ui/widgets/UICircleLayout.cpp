/*
 * Lays out the active children whenever the child list changes or on request; a new radius or
 * offset shows at the next run.
 */
#include "ui/widgets/UICircleLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"

using namespace engine;

void UICircleLayout::ManualUpdateLayout() {
    std::vector<Transform*> children;
    for (Transform* c : transform().GetChildren())
        if (c->gameObject().activeSelf()) children.push_back(c);
    if (children.empty()) return;
    // Four children stand 90 degrees apart; the empty check above rules out dividing by zero.
    const float step = mode == ModeEnum::AverageFill ? ONE_CIRCLE / static_cast<float>(children.size()) : spacing;
    for (size_t i = 0; i < children.size(); ++i) {
        const float deg = step * static_cast<float>(i) + offset;
        // Turns straight up by deg: 90 gives (-1, 0, 0), to the left.
        const Vector3 dir = Quaternion::Euler(0, 0, deg) * Vector3{0, 1, 0};
        Transform* child = children[i];
        // In the layout's own space, so a scaled canvas scales the circle with the rest of the UI.
        child->SetLocalPosition(dir * radius);
        if (lookAtToPivot) {
            Vector3 e = child->localEulerAngles();
            // At deg the child's up points outwards, so half a turn more faces the centre.
            e.z = deg + 180;
            child->SetLocalEulerAngles(e);
        }
    }
}
