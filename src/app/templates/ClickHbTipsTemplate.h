#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIClickHbTips: a small note that the rapid-tap red packet rests for a while, with room for the
// native ad below and one button.
class ClickHbTipsTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIClickHbTips", &Make); }
};

}  // namespace templates
