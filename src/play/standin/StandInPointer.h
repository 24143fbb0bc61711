#pragma once
// Pointer presses and releases of this frame, read from the engine's input queue (hooked into the
// frame loop here, since nothing else does that yet). Kept apart from
// the input header, whose vector stand-ins collide with the scene core's math types on main; once
// the input layer uses the core's vectors this goes away.
#include <vector>

class StandInPointer {
public:
    struct Event {
        bool down = false;  // press, else release
        float x = 0, y = 0;  // window pixels from the lower-left corner
    };

    // Primary-button presses and releases of the current frame, in order.
    static std::vector<Event> FrameEvents();

    // Feeds the engine's input queue, as the window backend does.
    static void Press(float x, float y);
    static void Release(float x, float y);
};
