/*
 * Passes the local Euler angles through the clamp entries in list order, then writes them back
 * once.
 */
#include "foundation/behaviours/BhvAngleClamp.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvAngleClamp::LateUpdate() {
    engine::Vector3 e = transform().localEulerAngles();
    for (const ClampData& d : clampData) {
        float& v = d.axis == ClampAxis::X ? e.x : (d.axis == ClampAxis::Y ? e.y : e.z);
        // Brings 0 .. 360 to -180 .. 180 so the limits can be signed: 350 becomes -10.
        v = v - 180 > 0 ? (v - 180) - 180 : (v - 180) + 180;
        // The min and max let clampStart and clampEnd come in either order.
        v = std::clamp(v, std::min(d.clampStart, d.clampEnd), std::max(d.clampStart, d.clampEnd));
    }
    transform().SetLocalEulerAngles(e);
}

}  // namespace NxaUtils
