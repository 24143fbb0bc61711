#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

// While alive, the engine log's own sinks (stderr, file) are silenced and every line is kept here
// instead, so the tool reports the game's messages in its own format and only once.
class QuietEngineLog {
public:
    QuietEngineLog();
    ~QuietEngineLog();
    QuietEngineLog(const QuietEngineLog&) = delete;
    QuietEngineLog& operator=(const QuietEngineLog&) = delete;

    std::vector<engine::LogCapture::Entry> entries() const { return capture_->entries(); }
    // Lines of this level or above since the last call.
    std::vector<std::string> TakeNew(engine::LogLevel atLeast);

private:
    struct Muted;
    std::unique_ptr<Muted> muted_;
    std::unique_ptr<engine::LogCapture> capture_;
    size_t taken_ = 0;
};
