#pragma once
// What a pointer handler is told. Positions are window pixels (origin lower-left, y up).
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

class GameObject;

struct PointerEventData {
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    Vector2 delta;                                // since the last event of this pointer
    Vector2 pressPosition;                        // where the button went down
    Vector2 scrollDelta;                          // wheel: y positive away from the user
    GameObject* pointerCurrentRaycast = nullptr;  // the object hit now
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* rawPointerPress = nullptr;        // the object hit at the press
    GameObject* pointerDrag = nullptr;            // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;   // presses in a row on the same object
    float clickTime = 0;  // unscaled time of the last click
    // An IInitializePotentialDragHandler may clear it so a drag begins with the first move.
    bool useDragThreshold = true;
};

}  // namespace engine
