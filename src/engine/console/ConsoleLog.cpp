/*
 * Gathers log lines through a sink added to the logger, and the console's own lines through Add.
 * Both end in Store::Add, whose mutex guards the lines and the counter. The sink shares ownership
 * of the store, and the destructor takes the sink off the logger again.
 */
#include "engine/console/ConsoleLog.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

// The null mutex leaves locking to Store::Add.
class ConsoleLog::Sink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit Sink(std::shared_ptr<Store> store) : store_(std::move(store)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Anything from err up becomes Error, and everything below warn becomes Info.
        const LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                               : msg.level >= spdlog::level::warn ? LogLevel::Warning
                                                                  : LogLevel::Info;
        // The payload is only a view into the message, so the text is copied.
        store_->Add(KindOf(level), std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}

private:
    std::shared_ptr<Store> store_;
};

void ConsoleLog::Store::Add(Kind kind, std::string text) {
    std::lock_guard lock(mutex);
    lines.push_back({kind, std::move(text)});
    while (lines.size() > capacity) lines.pop_front();
    ++added;
}

ConsoleLog::ConsoleLog(size_t capacity) : store_(std::make_shared<Store>()) {
    // At least 1, so the newest line survives the trimming.
    store_->capacity = std::max<size_t>(1, capacity);
    sink_ = std::make_shared<Sink>(store_);
    Log::Logger().sinks().push_back(sink_);
}

ConsoleLog::~ConsoleLog() {
    auto& sinks = Log::Logger().sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
}

void ConsoleLog::Add(Kind kind, std::string text) { store_->Add(kind, std::move(text)); }

void ConsoleLog::Clear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
    // Clearing counts as a change too, so a view comparing added() can notice it.
    ++store_->added;
}

std::vector<ConsoleLog::Line> ConsoleLog::Lines() const {
    std::lock_guard lock(store_->mutex);
    return {store_->lines.begin(), store_->lines.end()};
}

uint64_t ConsoleLog::added() const {
    std::lock_guard lock(store_->mutex);
    return store_->added;
}

ConsoleLog::Kind ConsoleLog::KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return Kind::Warning;
        case LogLevel::Error: return Kind::Error;
        default: return Kind::Info;
    }
}

}  // namespace engine
