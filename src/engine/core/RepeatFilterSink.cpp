/*
 * Looks up each incoming line by level and text in a short queue of recent lines, then either
 * forwards it or adds to its count. A pending count goes out before the entry is written again or
 * dropped.
 */
#include "engine/core/RepeatFilterSink.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

RepeatFilterSink::RepeatFilterSink(std::shared_ptr<spdlog::sinks::sink> target, std::chrono::milliseconds window)
    : target_(std::move(target)), window_(window) {}

void RepeatFilterSink::WriteRepeats(Recent& recent) {
    if (recent.repeats == 0) return;
    const std::string text = fmt::format("… repeated {} times: {}", recent.repeats, recent.text);
    spdlog::details::log_msg summary(spdlog::source_loc{}, {}, recent.level, text);
    target_->log(summary);
    recent.repeats = 0;
}

void RepeatFilterSink::sink_it_(const spdlog::details::log_msg& msg) {
    const std::string_view text(msg.payload.data(), msg.payload.size());
    auto it = std::find_if(recent_.begin(), recent_.end(),
                           [&](const Recent& r) { return r.level == msg.level && r.text == text; });
    if (it != recent_.end()) {
        // Measured from the last write, not the last repeat, so a steady stream still gets through
        // once per window.
        if (msg.time - it->written < window_) {
            ++it->repeats;
            return;
        }
        WriteRepeats(*it);
        it->written = msg.time;
        target_->log(msg);
        return;
    }
    if (recent_.size() >= kRecentLines) {
        WriteRepeats(recent_.front());
        recent_.pop_front();
    }
    recent_.push_back({msg.level, std::string(text), msg.time, 0});
    target_->log(msg);
}

void RepeatFilterSink::flush_() { target_->flush(); }

void RepeatFilterSink::WriteRepeats() {
    // base_sink already holds this mutex when it calls sink_it_, so the private overload takes no
    // lock and this public entry must.
    std::lock_guard lock(mutex_);
    for (Recent& r : recent_) WriteRepeats(r);
    target_->flush();
}

}  // namespace engine
