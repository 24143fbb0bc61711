#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"

namespace engine {

// Feeds an input recording back through Input::Push: before each frame the caller hands over the
// game time that frame will reach, and every event recorded up to that time goes in. On the
// simulated clock with the step of the recording, each event lands in the frame it came in.
class InputReplay {
public:
    // Reads the whole file; lines that are not events, or whose time lies beyond `reach` (the
    // game time the run can reach), are logged with their number and skipped. Masked text (a
    // name, an ID number) is typed as a valid stand-in of its kind.
    static InputReplay FromFile(const std::string& file, float reach = kReach);
    // Past this, float game time no longer tells one frame from the next.
    static constexpr float kReach = 100000.0f;
    // What a masked field of `kind` is typed as.
    static std::string StandIn(std::string_view kind);
    explicit InputReplay(std::vector<RecordedInput> inputs, std::optional<RecordingStart> start = std::nullopt)
        : inputs_(std::move(inputs)), start_(start) {}

    void PushUntil(float gameTime);
    bool Finished() const { return next_ >= inputs_.size(); }
    size_t size() const { return inputs_.size(); }
    // What the recorded run started from; nothing for a recording without a start line.
    const std::optional<RecordingStart>& start() const { return start_; }

private:
    std::vector<RecordedInput> inputs_;
    size_t next_ = 0;
    std::optional<RecordingStart> start_;
};

}  // namespace engine
