/*
 * Sends log messages through one process-wide replaceable sink, which starts as stderr.
 */
#include "foundation/log/CoreLog.h"

#include <cstdio>
#include <utility>

namespace NxaUtils {
namespace {

void WriteToStderr(CoreLog::Level level, std::string_view message) {
    const char* tag = level == CoreLog::Level::Error ? "error" : level == CoreLog::Level::Warning ? "warning" : "info";
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

CoreLog::Sink& CurrentSink() {
    // Built on first use, so logging during static initialization works too.
    static CoreLog::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

CoreLog::Sink CoreLog::SetSink(Sink sink) {
    // Calling an empty std::function would throw in Write.
    if (!sink) sink = WriteToStderr;
    return std::exchange(CurrentSink(), std::move(sink));
}

void CoreLog::Write(Level level, std::string_view message) { CurrentSink()(level, message); }

}  // namespace NxaUtils
