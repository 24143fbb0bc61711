#pragma once
// Stand-in for the frame-index image widget until the windows' widgets land: shows picture
// `index` of its list on the image of its own object.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

class StandInFrameIndex : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> frames;

    int index() const { return index_; }
    // Clamped to the list.
    void SetIndex(int index) {
        index_ = std::clamp(index, 0, std::max(0, static_cast<int>(frames.size()) - 1));
        if (auto* image = GetComponent<engine::Image>(); image && !frames.empty()) image->SetSprite(frames[index_]);
    }

private:
    int index_ = 0;
};
