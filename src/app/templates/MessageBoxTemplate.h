#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIPopModelWindow: a title, a text and one button that closes it.
class MessageBoxTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIPopModelWindow", &Make); }
};

}  // namespace templates
