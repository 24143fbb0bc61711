/*
 * Clamps a texture index and applies it to the mesh renderer's shared material, which affects
 * other users of that material; an empty list or null entry leaves it alone.
 */
#include "foundation/behaviours/BhvTextureIndex.h"

#include <algorithm>

#include "engine/world/MeshRenderer.h"

namespace NxaUtils {

void BhvTextureIndex::SetIndex(int value) {
    _index = std::max(0, std::min(value, static_cast<int>(textures.size()) - 1));
    ChangeTexture();
}

void BhvTextureIndex::ChangeTexture() {
    auto* r = GetComponent<engine::MeshRenderer>();
    if (!r || !r->sharedMaterial() || _index >= static_cast<int>(textures.size())) return;
    if (const auto& t = textures[static_cast<size_t>(_index)]) r->sharedMaterial()->mainTexture = t;
}

}  // namespace NxaUtils
