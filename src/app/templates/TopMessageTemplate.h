#pragma once
#include "engine/core/Template.h"

namespace templates {

// UITopMessage: the toast panel near the top of the screen; it takes no touches.
class TopMessageTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UITopMessage", &Make); }
};

}  // namespace templates
