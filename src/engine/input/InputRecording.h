#pragma once
// Input recordings: every pointer, wheel, key and text event the input path took in, one JSON
// object a line with the game time of its frame (unscaled seconds) and the frame's number:
//   {"t":2.5,"frame":150,"type":"down","x":360,"y":640,"button":0}
// Types: "move", "down", "up" (x, y in canvas units from the lower-left corner, y up; button
// 0 primary, 1 secondary, 2 middle), "wheel" (delta), "key_down", "key_up" (key, a KeyNames name),
// "text" (text, UTF-8). A recording opens with a "start" line: what the run's unseeded random
// source and wall clock started from, so that a replay can start from the same:
//   {"type":"start","seed":3141592653,"wall_ms":1799999999000}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace engine {

struct RecordedInput {
    float time = 0;  // unscaled game time of the frame that took the event in
    int frame = 0;
    InputEvent event;
    // Typed text recorded masked: the kind of secret ("name", "id"); the event's text then holds
    // only as many characters as were typed.
    std::string masked;
};

struct RecordingStart {
    std::uint32_t seed = 0;
    std::int64_t wallMs = 0;  // WallClock::NowMs when the run started
};

class InputRecording {
public:
    static std::string StartLine(const RecordingStart& start);
    // The start of a "start" line, or nothing (an event line, or a line that is neither).
    static std::optional<RecordingStart> ParseStart(std::string_view line);
    // The line for one event; accelerometer readings are not recorded (empty).
    static std::string Line(const RecordedInput& input);
    // The event of a line, or nothing (with the reason in `error`) for a line that is not one.
    static std::optional<RecordedInput> Parse(std::string_view line, std::string* error = nullptr);
};

}  // namespace engine
