#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& file, const RecordingStart& start)
    : out_(file, std::ios::out | std::ios::trunc) {
    if (!out_.is_open()) {
        Log::Error("--record-input: cannot write {}; nothing is recorded", file);
        return;
    }
    out_ << InputRecording::StartLine(start) << '\n';
    out_.flush();
    Log::Info("Recording input to {}", file);
    Input::InstallFrameHook();
    listener_ = Input::onFrame().Connect([this] { RecordFrame(); });
}

InputRecorder::~InputRecorder() {
    if (listener_) Input::onFrame().Disconnect(listener_);
}

void InputRecorder::RecordFrame() {
    const auto& events = Input::FrameEvents();
    if (events.empty() || !out_.good()) return;
    for (const InputEvent& e : events) {
        const std::string line = InputRecording::Line({Time::unscaledTime(), Time::frameCount(), e});
        if (!line.empty()) out_ << line << '\n';
    }
    out_.flush();
}

}  // namespace engine
