/*
 * Clamps the index, takes the object's own image if none is set, and swaps its sprite, resizing it
 * unless lockedSize is on.
 */
#include "ui/widgets/UIFrameIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIFrameIndex::SetIndex(int index) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    if (!targetImage) targetImage = GetComponent<Image>();
    // An empty list clamps to 0, which this size test rejects.
    if (index < static_cast<int>(sprites.size()) && sprites[static_cast<size_t>(index)]) {
        if (Image* image = targetImage.get()) {
            image->SetSprite(sprites[static_cast<size_t>(index)]);
            if (!lockedSize) image->SetNativeSize();
        }
    }
    _index = index;
}
