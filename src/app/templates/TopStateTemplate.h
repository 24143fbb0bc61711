#pragma once
#include "engine/core/Template.h"

namespace templates {

// UITopState: settings/pause at the top left, the cash entry at the top right, the lower group
// (lucky draw, quests) and the compensation red packet below them. Only its buttons take touches.
class TopStateTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UITopState", &Make); }
};

}  // namespace templates
