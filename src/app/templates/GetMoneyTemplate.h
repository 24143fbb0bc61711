#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIGetMoney: the credited amount over glow rays, the new total, the collect button and the
// withdrawal progress panel that appears once collected.
class GetMoneyTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIGetMoney", &Make); }
};

}  // namespace templates
