/*
 * Recomputes the whole circle every frame in world space, so the layout's own rotation does not
 * tilt it.
 */
#include "foundation/behaviours/BhvCircleLayout.h"

#include "engine/core/Transform.h"
#include "engine/world/LookRotation.h"

namespace NxaUtils {

using engine::Quaternion;
using engine::Vector3;

void BhvCircleLayout::Update() {
    const int n = transform().childCount();
    // Also keeps AverageFill from dividing by zero.
    if (n == 0) return;
    // Four children under AverageFill stand 90 degrees apart.
    const float step = mode == ModeEnum::AverageFill ? ONE_CIRCLE / static_cast<float>(n) : spacing;
    const Vector3 centre = transform().position();
    const bool flat = circleAxis == CircleAxis::Horizontal;
    for (int k = 0; k < n; ++k) {
        engine::Transform* child = transform().GetChild(k);
        const float a = static_cast<float>(k) * step + offset;
        const Quaternion r =
            flat ? Quaternion::AngleAxis(a, Vector3::up()) : Quaternion::AngleAxis(a, Vector3::forward());
        // The starting direction is perpendicular to the turning axis, so rotating it sweeps a
        // full circle; child 0 stands at `offset` degrees from it.
        const Vector3 base = flat ? Vector3::forward() : Vector3::up();
        child->SetPosition(centre + r * base * radius);
        if (!lookAtToPivot) continue;
        // Read after the child has been placed, so it points in from the new spot.
        const Vector3 inward = centre - child->position();
        // Horizontal: the child's up points in; Vertical: its forward does.
        child->SetRotation(flat ? engine::FromToRotation(Vector3::up(), inward) : engine::LookRotation(inward));
    }
}

}  // namespace NxaUtils
