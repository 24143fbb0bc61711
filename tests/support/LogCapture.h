#pragma once

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

// The game's log lines written while it is alive (the engine's log is also spdlog's default), with
// the counts tests ask for.
class LogCapture : public engine::LogCapture {
public:
    // Lines as "<level> <message>", e.g. "error Csv padding data error! ...".
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Entry& entry : entries()) lines.push_back(LevelName(entry.level) + " " + entry.text);
        return lines;
    }
    // Lines that begin with `prefix`, level name included ("error ", "warning Load2DFromString: ").
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Lines at `level` that contain `part`.
    int Count(engine::LogLevel level, const std::string& part = "") const {
        int n = 0;
        for (const Entry& entry : entries()) n += entry.level == level && entry.text.find(part) != std::string::npos;
        return n;
    }
    int Errors(const std::string& part = "") const { return Count(engine::LogLevel::Error, part); }
    int Warnings(const std::string& part = "") const { return Count(engine::LogLevel::Warning, part); }

private:
    static std::string LevelName(engine::LogLevel level) {
        switch (level) {
            case engine::LogLevel::Info: return "info";
            case engine::LogLevel::Warning: return "warning";
            case engine::LogLevel::Error: return "error";
        }
        return "info";
    }
};

// The name the engine tests know it by.
using LogCounter = LogCapture;
