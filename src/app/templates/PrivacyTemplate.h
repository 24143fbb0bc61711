#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIPopPrivacyWindow: what is asked, the two documents, refuse and agree.
class PrivacyTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIPopPrivacyWindow", &Make); }
};

}  // namespace templates
