#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGamePause: music and sound switches, then resume, replay and home.
class PauseTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGamePause", &Make); }
};

}  // namespace templates
