#pragma once
// Runs a callback every `period` seconds of game time, so the gallery's widgets keep moving
// without anyone tapping them.
#include <functional>

#include "engine/core/Component.h"

namespace app {

class GalleryTicker : public engine::Component {
public:
    float period = 1;  // 0 with `repeat` off: the first frame
    bool repeat = true;
    std::function<void()> onTick;

protected:
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace app
