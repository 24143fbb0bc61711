#include "engine/input/InputReplay.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

InputReplay InputReplay::FromFile(const std::string& file) {
    std::ifstream in(file);
    if (!in.is_open()) {
        Log::Error("--replay-input: cannot read {}; nothing is replayed", file);
        return InputReplay({});
    }
    std::vector<RecordedInput> inputs;
    std::optional<RecordingStart> start;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!start && inputs.empty()) {
            start = InputRecording::ParseStart(line);
            if (start) continue;
        }
        std::string error;
        auto input = InputRecording::Parse(line, &error);
        if (!input) {
            Log::Warning("--replay-input: {} line {} skipped: {}", file, number, error);
            continue;
        }
        // Out of order lines would wait for a time already past: they go in with the one before.
        if (!inputs.empty() && input->time < inputs.back().time) input->time = inputs.back().time;
        inputs.push_back(std::move(*input));
    }
    Log::Info("Replaying {} input events from {}", inputs.size(), file);
    return InputReplay(std::move(inputs), start);
}

void InputReplay::PushUntil(float gameTime) {
    // A hair of slack for the float sums of two runs that took the same steps.
    while (next_ < inputs_.size() && inputs_[next_].time <= gameTime + 1e-5f) Input::Push(inputs_[next_++].event);
}

}  // namespace engine
