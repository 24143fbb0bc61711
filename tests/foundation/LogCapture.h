/*
 * Hooks a sink into the engine's logger and spdlog's default one and gives back what they printed
 * as plain lines. The sink is added on construction and taken out on destruction, so a capture
 * must be alive before the code under test logs. It is a ring of 256 messages, and older ones drop
 * out when more arrive.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"

// Collects what the game's log and the default logger print while it is alive.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        sink_->set_pattern("%l %v");
        for (spdlog::logger* logger : Loggers()) logger->sinks().push_back(sink_);
    }
    ~LogCapture() {
        for (spdlog::logger* logger : Loggers()) {
            auto& sinks = logger->sinks();
            sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        }
    }
    // A copy would share the sink, and its destructor would unhook it while the first capture is
    // still in use.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines as "<level> <message>", e.g. "error Csv padding data error! ...".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines = sink_->last_formatted();
        for (std::string& line : lines) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        }
        return lines;
    }

    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching from position 0 alone matches the start of a line, so "error" does not count a
        // warning that mentions an error.
        for (const std::string& line : Lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    static std::vector<spdlog::logger*> Loggers() {
        std::vector<spdlog::logger*> loggers{&engine::Log::Logger()};
        // When both names lead to one logger it is listed once; otherwise the sink would be added
        // twice and every line would be counted double.
        if (spdlog::default_logger_raw() != loggers.front()) loggers.push_back(spdlog::default_logger_raw());
        return loggers;
    }

    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};
