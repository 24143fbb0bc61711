#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Key.h"

namespace engine {

// One thing a backend saw between two frames. Positions are window pixels from the lower-left
// corner, y up.
struct InputEvent {
    enum class Type { PointerMove, ButtonDown, ButtonUp, Wheel, Text, KeyDown, KeyUp, Accelerometer };

    Type type = Type::PointerMove;
    Vector2 position;  // PointerMove, ButtonDown, ButtonUp
    PointerButton button = PointerButton::Primary;
    float wheel = 0.0f;      // Wheel: positive away from the user
    std::string text;        // Text: UTF-8
    Key key = Key::Unknown;  // KeyDown, KeyUp
    Vector3 acceleration;    // Accelerometer, in g
};

}  // namespace engine
