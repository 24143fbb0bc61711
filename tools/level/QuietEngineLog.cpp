/*
 * Silences the engine log's sinks for the lifetime of the object and captures the lines instead.
 * The constructor notes each sink's level before switching it off, and the destructor puts those
 * levels back.
 */
#include "level/QuietEngineLog.h"

#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include <utility>

// Shared ownership keeps each sink alive until its level has been restored.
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

std::vector<std::string> QuietEngineLog::TakeNew(engine::LogLevel atLeast) {
    auto fresh = capture_->EntriesFrom(taken_);
    // Moves past lines below the asked level too, so a later call never returns them, even with a
    // lower level.
    taken_ += fresh.size();
    std::vector<std::string> lines;
    for (auto& entry : fresh)
        if (static_cast<int>(entry.level) >= static_cast<int>(atLeast)) lines.push_back(std::move(entry.text));
    return lines;
}
