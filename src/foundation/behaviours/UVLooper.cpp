#include "foundation/behaviours/UVLooper.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/world/MeshRenderer.h"

namespace NxaUtils {

void UVLooper::Update() {
    if (!rendererComp) rendererComp = GetComponent<engine::MeshRenderer>();
    if (!rendererComp) return;
    engine::Vector2& offset = rendererComp->material().mainTextureOffset;
    offset += uvSpeed * engine::Time::deltaTime();
    // Whole turns change nothing on a repeating texture; dropping them keeps the floats precise.
    offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
}

}  // namespace NxaUtils
