/*
 * Adds a sink of its own to spdlog's default logger on construction and removes it on destruction,
 * keeping a copy of the lines in between. Queries work on a snapshot taken under a lock.
 */
#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Collects what the engine logs while it is alive, for checks on warnings and errors.
class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture() : sink_(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(sink_); }
    // Removes by pointer, so the logger's other sinks, including those of another capture, stay.
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(sink_->linesMutex);
        return sink_->lines;
    }
    // An empty part is found in every text, so the default counts all lines of the level.
    int Count(spdlog::level::level_enum level, const std::string& part = "") const {
        int n = 0;
        for (const auto& line : Lines()) {
            if (line.level == level && line.text.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    int Errors(const std::string& part = "") const { return Count(spdlog::level::err, part); }
    int Warnings(const std::string& part = "") const { return Count(spdlog::level::warn, part); }

private:
    // The base class already locks its own mutex around sink_it_; linesMutex also covers readers
    // that call Lines() from outside.
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::mutex linesMutex;
        std::vector<Line> lines;

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard lock(linesMutex);
            // The payload is only a view into the message, so the text is copied.
            lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> sink_;
};
