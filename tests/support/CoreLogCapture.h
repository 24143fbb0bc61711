#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/log/CoreLog.h"

// Collects everything written to CoreLog while alive; restores the previous sink afterwards.
class CoreLogCapture {
public:
    using Level = NxaUtils::CoreLog::Level;
    struct Line {
        Level level;
        std::string text;
    };

    // The sink keeps this object's address, which is why copying is deleted. The text is copied
    // because a string view does not own its characters.
    CoreLogCapture() {
        previous_ = NxaUtils::CoreLog::SetSink([this](Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    // Nested captures must end in reverse order, or the sink of a dead one is put back.
    ~CoreLogCapture() { NxaUtils::CoreLog::SetSink(std::move(previous_)); }
    CoreLogCapture(const CoreLogCapture&) = delete;
    CoreLogCapture& operator=(const CoreLogCapture&) = delete;

    int Count(Level level) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [level](const Line& l) { return l.level == level; }));
    }
    // Compares the whole text, while Contains accepts a part.
    int Count(Level level, const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const Line& l) { return l.level == level && l.text == text; }));
    }
    bool Contains(Level level, const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.level == level && l.text.find(part) != std::string::npos; });
    }

    std::vector<Line> lines;

private:
    NxaUtils::CoreLog::Sink previous_;
};
