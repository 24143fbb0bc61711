#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGameHome: the background, the title, the withdrawal ticker, the start button and the daily,
// quest and editor buttons with their badges.
class HomeTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGameHome", &Make); }
};

}  // namespace templates
