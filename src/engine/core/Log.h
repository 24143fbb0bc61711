#pragma once
// The one log of the game: info, warning and error, to stderr and, once a data folder is known, to
// "pairpath.log" in it. Messages without arguments are written as given; with arguments they are
// fmt format strings checked at compile time. The logger is also spdlog's default, so code that
// calls spdlog::info() directly lands in the same sinks.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class A0, class... A>
    static void Info(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }
    template <class A0, class... A>
    static void Warning(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }
    template <class A0, class... A>
    static void Error(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }

    // The file rotates at this size, keeping this many older files.
    static constexpr size_t kFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kOldFiles = 2;

    // A line repeated within seconds is written once and then counted (see RepeatFilterSink);
    // this writes the counts pending (CloseFile does too).
    static void Flush();
    // For the next SetFileFolder: the size at which the file rotates and how many old files stay.
    static void SetFileLimit(size_t bytes, size_t oldFiles);

    // Adds (or moves) the file sink to <folder>/pairpath.log, appending. False if it cannot be opened;
    // the log then keeps writing to stderr only.
    static bool SetFileFolder(const std::filesystem::path& folder);
    static std::filesystem::path filePath();
    // Stops writing to the file (stderr and other sinks go on).
    static void CloseFile();
    // Lowest level written to stderr (tests that expect many errors may quieten it).
    static void SetStderrLevel(LogLevel level);

    static spdlog::logger& Logger();
};

}  // namespace engine
