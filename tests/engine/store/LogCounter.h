#pragma once

#include <string>

#include "engine/core/LogCapture.h"

// Counts the engine's log lines by level and by a part of their text, while it is alive.
class LogCounter {
public:
    int Count(engine::LogLevel level, const std::string& part = "") const {
        int n = 0;
        for (const auto& entry : capture_.entries()) {
            if (entry.level == level && entry.text.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    int Errors(const std::string& part = "") const { return Count(engine::LogLevel::Error, part); }
    int Warnings(const std::string& part = "") const { return Count(engine::LogLevel::Warning, part); }

private:
    engine::LogCapture capture_;
};
