#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGameSettings: music and sound switches, the two documents, the version and a close button.
class SettingsTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGameSettings", &Make); }
};

}  // namespace templates
