/*
 * Records log lines by adding its own sink to the shared spdlog logger for as long as a LogCapture
 * lives. The queries search a copy taken under the sink's lock, so lines logged meanwhile do not
 * disturb them.
 */
#include "engine/core/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

// base_sink already holds mutex_ when it calls sink_it_, so that method must not lock it again;
// the public methods are called from outside and must.
class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Entry> Snapshot(std::size_t first = 0) {
        std::lock_guard lock(mutex_);
        // Also keeps the iterator below from being formed past the end.
        if (first >= entries_.size()) return {};
        return {entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end()};
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Folds spdlog's levels into three: critical counts as Error, debug and trace as Info.
        LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                         : msg.level >= spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Info;
        // The payload is only a view into the message being logged, so the text is copied.
        entries_.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Entry> entries_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::Logger().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    // Compares by pointer, so other captures alive at the same time keep their sinks.
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
}

std::vector<LogCapture::Entry> LogCapture::entries() const { return sink_->Snapshot(); }

std::vector<LogCapture::Entry> LogCapture::EntriesFrom(std::size_t first) const { return sink_->Snapshot(first); }

std::size_t LogCapture::size() const { return sink_->Size(); }

bool LogCapture::Contains(std::string_view text) const {
    auto all = entries();
    return std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    auto all = entries();
    return std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsPart(std::string_view fragment) const {
    auto all = entries();
    return std::any_of(all.begin(), all.end(),
                       [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; });
}

// Counts exactly this level, not the more severe ones.
size_t LogCapture::Count(LogLevel level) const {
    auto all = entries();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const Entry& e) { return e.level == level; }));
}

// Indices restart at 0, so a place kept for EntriesFrom must be reset too.
void LogCapture::Clear() { sink_->Clear(); }

}  // namespace engine
