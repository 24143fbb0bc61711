#pragma once
#include "engine/core/Template.h"

namespace templates {

// UITestInterstitial: a plain window over the whole screen, its title at the top and one big
// button spanning the middle of the screen.
class TestInterstitialTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UITestInterstitial", &Make); }
};

}  // namespace templates
