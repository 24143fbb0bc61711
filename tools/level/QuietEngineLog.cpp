/*
 * Turns the log's present sinks off, remembering the level of each, and collects lines through a
 * capture that TakeNew reads from a moving position.
 */
#include "level/QuietEngineLog.h"

#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include <utility>

struct QuietEngineLog::Muted {
    std::vector<std::pair<std::shared_ptr<spdlog::sinks::sink>, spdlog::level::level_enum>> sinks;
};

QuietEngineLog::QuietEngineLog() : muted_(std::make_unique<Muted>()) {
    for (const auto& sink : engine::Log::Logger().sinks()) {
        muted_->sinks.emplace_back(sink, sink->level());
        sink->set_level(spdlog::level::off);
    }
    // Added after the muting, so the capture itself hears everything.
    capture_ = std::make_unique<engine::LogCapture>();
}

QuietEngineLog::~QuietEngineLog() {
    capture_.reset();
    for (auto& [sink, level] : muted_->sinks) sink->set_level(level);
}

// Lines below atLeast are passed over for good: taken_ moves to the end regardless, so a later
// call with a lower level does not return them.
std::vector<std::string> QuietEngineLog::TakeNew(engine::LogLevel atLeast) {
    const auto all = capture_->entries();
    std::vector<std::string> lines;
    for (size_t i = taken_; i < all.size(); ++i)
        if (static_cast<int>(all[i].level) >= static_cast<int>(atLeast)) lines.push_back(all[i].text);
    taken_ = all.size();
    return lines;
}
