/*
 * Keeps a sprite index inside the list and puts that sprite on the object's renderer; an index set
 * before Awake is only stored, and Awake then shows it.
 */
#include "foundation/behaviours/BhvSpriteIndex.h"

#include <algorithm>

#include "engine/world/SpriteRenderer.h"

namespace NxaUtils {

void BhvSpriteIndex::Awake() {
    afterAwake = true;
    Show();
}

void BhvSpriteIndex::SetIndex(int value) {
    value = std::min(value, static_cast<int>(sprites.size()) - 1);
    _index = std::max(value, 0);
    Show();
}

void BhvSpriteIndex::Show() {
    if (!afterAwake || _index >= static_cast<int>(sprites.size())) return;
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = sprites[static_cast<size_t>(_index)];
}

}  // namespace NxaUtils
