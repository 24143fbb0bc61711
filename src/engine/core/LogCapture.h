#pragma once
// Collects every log line written while it exists, so tests can assert the system's own messages.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> entries() const;
    // The lines from index `first` on (none when it is past the end): a reader that keeps its
    // place copies only what is new.
    std::vector<Entry> EntriesFrom(std::size_t first) const;
    std::size_t size() const;
    // True if a line equals `text` exactly (at `level`, when given).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // True if a line contains `fragment`.
    bool ContainsPart(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
