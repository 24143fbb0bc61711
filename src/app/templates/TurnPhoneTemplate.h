#pragma once
#include "engine/core/Template.h"

namespace templates {

// UITurnPhone on a canvas of its own above every other: a phone lying sideways, the turn arrow
// and the same phone upright, with the request to turn it, over the game's dark red, which takes
// every tap. Hidden until a handheld is held sideways.
class TurnPhoneTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
};

}  // namespace templates
