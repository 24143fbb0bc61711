#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIPopRealNameAuth: why it is asked, the name and number fields with their error marks, a note
// that the entries are not kept, and the confirm button.
class RealNameAuthTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIPopRealNameAuth", &Make); }
};

}  // namespace templates
