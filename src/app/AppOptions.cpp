#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "engine/platform/AppVersion.h"

namespace app {

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, int* exitCode) {
    AppOptions o;
    std::vector<std::string> shots;
    std::vector<float> at;
    std::string window;
    CLI::App cli{"PairPath: link pairs of picture tiles"};
    cli.set_version_flag("--version", std::string("pairpath ") + engine::kAppVersion);
    cli.add_flag("--headless", o.headless, "no window: draw offscreen, simulated clock");
    cli.add_flag("--realtime", o.realtime, "with --headless: run on the real clock");
    cli.add_option("--data-dir", o.dataDir, "folder for the player's settings store and log");
    cli.add_option("--assets", o.assetsDir, "folder with the game's assets");
    cli.add_option("--scene", o.scene, "start in this scene (for development)");
    cli.add_option("--frames", o.frames, "quit after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--speed", o.speed, "with --headless: run the simulated clock X times faster (each frame is X/60 s)")
        ->check(CLI::Range(0.01f, 1000.0f));
    cli.add_option("--autoplay", o.autoplay, "let the bot play this many levels from the saved one on, then quit")
        ->check(CLI::PositiveNumber);
    cli.add_option("--autoplay-pace", o.autoplayPace, "the bot's seconds per match, two taps (default 1.2)")
        ->check(CLI::Range(0.05f, 1000.0f));
    cli.add_option("--screenshot", shots, "write the frame to this PNG (repeatable)");
    cli.add_option("--at", at, "game time in seconds of the matching --screenshot (default 0)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--open", o.open,
                   "open this window by name over the scene (for development; --open list names them)");
    cli.add_option("--open-at", o.openAt, "game time in seconds when --open opens its window (default 1)")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--frame-stats", o.frameStats,
                 "at the end, print update and render times per frame (median, p99, worst) and the worst frame");
    cli.add_option("--window", window, "window size, WxH (headless: the screenshot size)");
    try {
        cli.parse(argc, argv);
        if (at.size() > shots.size()) throw CLI::ValidationError("--at", "more --at than --screenshot");
        if (!window.empty()) {
            std::smatch m;
            static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
            if (!std::regex_match(window, m, size))
                throw CLI::ValidationError("--window", "expected WxH, e.g. 450x800");
            o.windowWidth = std::stoi(m[1]);
            o.windowHeight = std::stoi(m[2]);
            if (o.windowWidth > 8192 || o.windowHeight > 8192) throw CLI::ValidationError("--window", "at most 8192");
            o.windowGiven = true;
        }
    } catch (const CLI::ParseError& e) {
        *exitCode = cli.exit(e);
        return std::nullopt;
    }
    for (size_t i = 0; i < shots.size(); ++i) o.shots.push_back({shots[i], i < at.size() ? at[i] : 0.0f});
    return o;
}

}  // namespace app
