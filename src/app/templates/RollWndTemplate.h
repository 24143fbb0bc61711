#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIRollWnd: the coin counter and winners ticker, the wheel of eight prize segments with their
// highlights and the spin button in its middle, the spins left and the cash and phone-fragment
// bars with their redeem buttons.
class RollWndTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIRollWnd", &Make); }
};

}  // namespace templates
