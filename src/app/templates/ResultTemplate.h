#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGameResult: the failure panel (replay, home) and the success panel (next), one shown at a time.
class ResultTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGameResult", &Make); }
};

}  // namespace templates
