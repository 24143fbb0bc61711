#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGameMain: level name, countdown and progress bar at the top, the combo counter, the level and
// winner banners, and the two item buttons at the bottom. Only the item buttons take touches.
class HudTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGameMain", &Make); }
};

}  // namespace templates
