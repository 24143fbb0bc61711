/*
 * Sends log lines through one spdlog logger whose sinks are wrapped in RepeatFilterSink. State
 * builds the logger with the stderr sink on first use, and SetFileFolder later adds a rotating
 * file sink or replaces the one in use. Pending repeat counts are written out before a file sink
 * is dropped.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "engine/core/RepeatFilterSink.h"

namespace engine {

namespace {
constexpr const char* kFileName = "pairpath.log";
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
// A line seen again within this time is counted instead of written.
constexpr std::chrono::seconds kRepeatWindow{10};

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enumerators, which is logged as info.
    return spdlog::level::info;
}

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<RepeatFilterSink> stderrSink;
    std::shared_ptr<RepeatFilterSink> fileSink;
    std::filesystem::path filePath;
    // With the defaults the folder holds at most (2 + 1) x 4 MiB = 12 MiB of log.
    size_t fileBytes = Log::kFileBytes;
    size_t oldFiles = Log::kOldFiles;
    std::mutex mutex;  // guards sink changes; SDK callback threads may log
};

// Never destroyed, so objects freed during exit can still log.
LogState& State() {
    static LogState& s = []() -> LogState& {
        auto* st = new LogState;
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_pattern(kPattern);
        st->stderrSink = std::make_shared<RepeatFilterSink>(console, kRepeatWindow);
        st->logger = std::make_shared<spdlog::logger>("pairpath", st->stderrSink);
        st->logger->set_level(spdlog::level::info);
        // Flushes after each line of info or above, so the last lines before a crash are not left
        // in a buffer.
        st->logger->flush_on(spdlog::level::info);
        spdlog::set_default_logger(st->logger);
        return *st;
    }();
    return s;
}

// Before main, so spdlog::info() from any layer goes through the same sinks from the first line.
[[maybe_unused]] const bool kInstalled = (State(), true);
}  // namespace

spdlog::logger& Log::Logger() { return *State().logger; }

// The message is passed as an argument, not as the format, so braces in it are written as they
// are.
void Log::Write(LogLevel level, std::string_view message) { State().logger->log(ToSpd(level), "{}", message); }

// Opens the new file before touching the old sink, so a failure leaves the current sinks,
// including an earlier file, as they were.
bool Log::SetFileFolder(const std::filesystem::path& folder) {
    LogState& s = State();
    std::filesystem::path path = folder / kFileName;
    std::shared_ptr<RepeatFilterSink> sink;
    try {
        std::filesystem::create_directories(folder);
        // Rotating: pairpath.log, then pairpath.1.log ... so the folder never holds more than
        // (oldFiles + 1) x fileBytes of log.
        std::lock_guard lock(s.mutex);
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), s.fileBytes, s.oldFiles);
        file->set_pattern(kPattern);
        sink = std::make_shared<RepeatFilterSink>(file, kRepeatWindow);
    } catch (const std::exception& e) {
        Error("Log file {} could not be opened: {}", path.string(), e.what());
        return false;
    }
    {
        std::lock_guard lock(s.mutex);
        auto& sinks = s.logger->sinks();
        if (s.fileSink) {
            // Counts still pending belong to the old file and would be lost with its sink.
            s.fileSink->WriteRepeats();
            std::erase(sinks, s.fileSink);
        }
        sinks.push_back(sink);
        s.fileSink = sink;
        s.filePath = path;
    }
    return true;
}

// Writes the pending stderr counts even when no file is open; calling it again is harmless.
void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrSink->WriteRepeats();
    if (!s.fileSink) return;
    s.fileSink->WriteRepeats();
    std::erase(s.logger->sinks(), s.fileSink);
    s.fileSink.reset();
    s.filePath.clear();
}

// Returns a copy made under the lock; the path is empty while no file is open.
std::filesystem::path Log::filePath() {
    std::lock_guard lock(State().mutex);
    return State().filePath;
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrSink->WriteRepeats();
    if (s.fileSink) s.fileSink->WriteRepeats();
}

// An open file keeps the limits it was created with, as they are read only when SetFileFolder
// builds a sink.
void Log::SetFileLimit(size_t bytes, size_t oldFiles) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.fileBytes = bytes;
    s.oldFiles = oldFiles;
}

// Affects the stderr sink alone. The logger itself stays at info, so the file still receives the
// lines hidden here.
void Log::SetStderrLevel(LogLevel level) { State().stderrSink->set_level(ToSpd(level)); }

}  // namespace engine
