#pragma once
// Input recordings: every pointer, wheel, key and text event the input path took in, one JSON
// object a line with the game time of its frame (unscaled seconds) and the frame's number:
//   {"t":2.5,"frame":150,"type":"down","x":360,"y":640,"button":0}
// Types: "move", "down", "up" (x, y in canvas units from the lower-left corner, y up; button
// 0 primary, 1 secondary, 2 middle), "wheel" (delta), "key_down", "key_up" (key, a KeyNames name),
// "text" (text, UTF-8).
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace engine {

struct RecordedInput {
    float time = 0;  // unscaled game time of the frame that took the event in
    int frame = 0;
    InputEvent event;
};

class InputRecording {
public:
    // The line for one event; accelerometer readings are not recorded (empty).
    static std::string Line(const RecordedInput& input);
    // The event of a line, or nothing (with the reason in `error`) for a line that is not one.
    static std::optional<RecordedInput> Parse(std::string_view line, std::string* error = nullptr);
};

}  // namespace engine
