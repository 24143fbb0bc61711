#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The game binary's command line.
struct AppOptions {
    // Exit status of a command line that cannot be used, and of missing assets.
    static constexpr int ExitBadCommandLine = 2;

    struct Shot {
        std::string file;
        float at = 0.0f;  // seconds of game time
    };

    bool headless = false;
    bool realtime = false;
    std::string dataDir;
    std::string assetsDir;
    std::string scene;
    std::string rewardService;  // "local" or "sdk"; empty: the setting "reward_service"
    int frames = -1;            // -1: until quit (headless: until the last screenshot)
    float speed = 1.0f;
    int autoplay = 0;           // levels for the bot to play before quitting; 0: a person plays
    float autoplayPace = 1.2f;  // the bot's seconds per match (two taps)
    std::vector<Shot> shots;
    std::string open;                  // a window to open by name (DevWindows), for looking at it
    float openAt = 1.0f;               // seconds of game time
    std::vector<std::string> console;  // developer console lines, run once the game scene has started
    std::string recordInput;           // input events go to this file as JSON lines
    std::string replayInput;           // input events come from this file
    int windowWidth = 450, windowHeight = 800;
    bool windowGiven = false;
    // Canvas pixels covered at the top, bottom, left and right edge (--safe-area), as on a phone.
    std::optional<std::array<int, 4>> safeArea;
    bool handheld = false;                   // the window stands for a phone's screen: landscape asks to be turned
    int galleryPage = 0;                     // the Gallery scene's first page
    std::string language;                    // a language code to save as the chosen one before the first scene
    bool guide = false;                      // --autoplay only shows its taps (BotTaps)
    std::vector<std::string> autoplayFirst;  // buttons the bot taps before any other answer
    bool frameStats = false;                 // print frame time statistics at the end (headless: renders every frame)

    // The options, or the exit code when the program should stop at once (--help, --version, or
    // a bad command line, with the message already printed).
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, int* exitCode);
};

}  // namespace app
