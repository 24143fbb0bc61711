#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGetRedpacket: the big red packet with its name, the gold open button and the close cross
// that appears later.
class GetRedpacketTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGetRedpacket", &Make); }
};

}  // namespace templates
