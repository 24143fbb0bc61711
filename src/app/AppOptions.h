#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The game binary's command line.
struct AppOptions {
    struct Shot {
        std::string file;
        float at = 0.0f;  // seconds of game time
    };

    bool headless = false;
    bool realtime = false;
    std::string dataDir;
    std::string assetsDir;
    std::string scene;
    int frames = -1;  // -1: until quit (headless: until the last screenshot)
    float speed = 1.0f;
    int autoplay = 0;           // levels for the bot to play before quitting; 0: a person plays
    float autoplayPace = 1.2f;  // the bot's seconds per match (two taps)
    std::vector<Shot> shots;
    std::string open;     // a window to open by name (DevWindows), for looking at it
    float openAt = 1.0f;  // seconds of game time
    int windowWidth = 450, windowHeight = 800;
    bool windowGiven = false;
    bool frameStats = false;  // print frame time statistics at the end (headless: renders every frame)

    // The options, or the exit code when the program should stop at once (--help, --version, or
    // a bad command line, with the message already printed).
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, int* exitCode);
};

}  // namespace app
