#pragma once
// The lines the developer console lists: every log line written while it exists (from any
// thread), and the console's own lines (what was typed, completion lists). The oldest go first
// once it holds `capacity` lines.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class ConsoleLog {
public:
    enum class Kind { Info, Warning, Error, Typed, Note };
    struct Line {
        Kind kind;
        std::string text;
    };

    explicit ConsoleLog(size_t capacity = 2000);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // A line that is the console's own, not the log's.
    void Add(Kind kind, std::string text);
    void Clear();
    // The lines and a count that grows with every line added (it tells a view that lines came).
    std::vector<Line> Lines() const;
    uint64_t added() const;

    static Kind KindOf(LogLevel level);

private:
    class Sink;
    struct Store {
        mutable std::mutex mutex;
        std::deque<Line> lines;
        size_t capacity = 0;
        uint64_t added = 0;
        void Add(Kind kind, std::string text);
    };
    std::shared_ptr<Store> store_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
