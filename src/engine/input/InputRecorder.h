#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <cstdint>

#include "engine/input/InputRecording.h"

namespace engine {

// Writes every event the input path takes in, frame by frame, to a file as InputRecording lines.
// Each frame's lines are flushed with it, so a session that ends badly keeps what came before.
class InputRecorder {
public:
    // Logs an error and records nothing when the file cannot be written. The file opens with
    // `start`'s line.
    InputRecorder(const std::string& file, const RecordingStart& start);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return out_.is_open() && out_.good(); }

private:
    void RecordFrame();

    std::ofstream out_;
    std::uint64_t listener_ = 0;
};

}  // namespace engine
