#pragma once
// Shows the i-th sprite of a list on an image (an icon with states: settings/pause, off/on).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/Sprite.h"

namespace engine {
class Image;
}

class UIFrameIndex : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    engine::Handle<engine::Image> targetImage;  // the own image when unset
    bool lockedSize = false;

    int index() const { return _index; }
    // Clamped to the list; an unset entry keeps the picture but the index is stored.
    void SetIndex(int index);

private:
    int _index = 0;
};
