#pragma once
// Stand-in for the frame-index image widget until it lands: shows picture `index` of its list.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

class StandInFrameIndex : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> frames;

    int index() const { return index_; }
    // Clamped to the list.
    void SetIndex(int index) { index_ = std::clamp(index, 0, std::max(0, static_cast<int>(frames.size()) - 1)); }

private:
    int index_ = 0;
};
