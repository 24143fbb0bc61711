/*
 * Writes the input of each frame to a text file, one line per event, after a start line. The
 * constructor registers the end-of-frame hook only once the start line is written, so a recorder
 * that failed to open never records; a later write failure sets failed_, and RecordFrame then
 * returns at once.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& file, const RecordingStart& start)
    : file_(file), out_(file, std::ios::out | std::ios::trunc) {
    if (!out_.is_open()) {
        Log::Error("--record-input: cannot write {}; the run stops", file);
        failed_ = true;
        return;
    }
    out_ << InputRecording::StartLine(start) << '\n';
    out_.flush();
    CheckWritten();
    if (failed_) return;
    Log::Info("Recording input to {}", file);
    hook_ = ScopedHook(FramePhase::EndOfFrame, [this] { RecordFrame(); });
}

InputRecorder::~InputRecorder() = default;

void InputRecorder::CheckWritten() {
    // The failed_ test keeps the error to a single log entry.
    if (failed_ || out_.good()) return;
    failed_ = true;
    Log::Error("--record-input: writing {} failed; the run stops", file_);
}

void InputRecorder::RecordFrame() {
    const auto& events = Input::FrameEvents();
    if (events.empty() || failed_) return;
    // Has to be read before the next BeginFrame, which clears both this text and the frame's
    // events.
    const std::string& secret = Input::FrameSecretText();
    for (const InputEvent& e : events) {
        RecordedInput input{Time::unscaledTime(), Time::frameCount(), e, {}};
        if (e.type == InputEvent::Type::Text) input.masked = secret;
        const std::string line = InputRecording::Line(input);
        // Event types without a recorded form, such as the accelerometer, give an empty line and
        // are skipped.
        if (!line.empty()) out_ << line << '\n';
    }
    out_.flush();
    CheckWritten();
}

}  // namespace engine
