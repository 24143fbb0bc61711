#pragma once

#include <spdlog/sinks/base_sink.h>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// Passes lines on to another sink, but a line already written in the last `window` (same level
// and text, among the last few different lines) is only counted. The count is written as
// "… repeated N times: <line>" when the line comes back after the window, when it drops out of
// the recent lines, or on WriteRepeats() (not on flush: the logger flushes after every line). A line repeated every
// frame, even alternating with another, thus costs two lines per window instead of sixty a second.
class RepeatFilterSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static constexpr size_t kRecentLines = 8;

    RepeatFilterSink(std::shared_ptr<spdlog::sinks::sink> target, std::chrono::milliseconds window);
    // Writes the counts pending and flushes.
    void WriteRepeats();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    struct Recent {
        spdlog::level::level_enum level;
        std::string text;
        spdlog::log_clock::time_point written;
        long long repeats = 0;
    };
    void WriteRepeats(Recent& recent);

    std::shared_ptr<spdlog::sinks::sink> target_;
    std::chrono::milliseconds window_;
    std::deque<Recent> recent_;
};

}  // namespace engine
