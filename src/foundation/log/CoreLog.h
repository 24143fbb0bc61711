#pragma once

#include <functional>
#include <string_view>

namespace NxaUtils {

// The board core and the random tools must not depend on the engine, so they write through this
// seam. The game points it at the engine log; tests point it at a capture. Default: stderr.
class CoreLog {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // An empty sink restores the stderr default. Returns the sink that was in place.
    static Sink SetSink(Sink sink);

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);
};

}  // namespace NxaUtils
