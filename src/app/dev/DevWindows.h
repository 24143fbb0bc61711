#pragma once
// Windows a developer can open by name from the command line (--open), to look at them in a
// screenshot without playing up to them.
#include <string>
#include <vector>

namespace app {

class DevWindows {
public:
    // Opens the named window through the scene's UIManager; false (and a log line) when the name
    // is unknown or no window manager is up yet.
    static bool Open(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace app
