#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <cstdint>

#include "engine/core/FrameLoop.h"
#include "engine/input/InputRecording.h"

namespace engine {

// Writes every event the input path takes in, frame by frame, to a file as InputRecording lines.
// Each frame's lines are flushed with it, so a session that ends badly keeps what came before.
// A frame's lines are written at its end, when it is known whether a secret field (a name, an ID
// number) took its typed text: that text is written masked.
class InputRecorder {
public:
    // Logs an error and records nothing when the file cannot be written. The file opens with
    // `start`'s line.
    InputRecorder(const std::string& file, const RecordingStart& start);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return out_.is_open() && out_.good(); }
    // The file could not be opened or a write failed (a full disk): the run should stop.
    bool Failed() const { return failed_; }

private:
    void RecordFrame();
    void CheckWritten();

    std::string file_;
    std::ofstream out_;
    ScopedHook hook_;
    bool failed_ = false;
};

}  // namespace engine
