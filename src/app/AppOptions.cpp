/*
 * Turns the command line into an AppOptions through CLI11. Each option is bound by reference to a
 * field or a local, so a field's default stands when its option is absent. CLI11 checks single
 * values while parsing; rules that span two options, and texts holding several numbers, are
 * handled afterwards by throwing the same error type, so one catch block answers every refusal.
 * Only then are screenshot files and times joined into shots.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "app/FiniteNumber.h"
#include "engine/platform/AppVersion.h"

namespace app {

// On success exitCode is left untouched, so a caller may read it only when the result is empty.
// The locals hold values that need splitting or pairing before they fit a field.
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
    cli.add_option("--reward-service", o.rewardService,
                   "local (default) or sdk: the economy answered by the stand-in SDK over the Java bridge")
        ->check(CLI::IsMember({"local", "sdk"}));
    // Zero and negatives are refused, so the field's -1 can only mean that no frame count was
    // given.
    cli.add_option("--frames", o.frames, "quit after this many frames")->check(CLI::PositiveNumber);
    // Application::RunFrame cuts each frame into steps of at most 1/60 s, so the upper bound also
    // limits the work per drawn frame: 2.5 makes three steps of 1/72 s, 1000 about a thousand
    // steps.
    cli.add_option("--speed", o.speed, "with --headless: run the simulated clock X times faster (each frame is X/60 s)")
        ->check(kFinite)
        ->check(CLI::Range(0.01f, 1000.0f));
    cli.add_option("--autoplay", o.autoplay, "let the bot play this many levels from the saved one on, then quit")
        ->check(CLI::PositiveNumber);
    cli.add_option("--autoplay-pace", o.autoplayPace, "the bot's seconds per match, two taps (default 1.2)")
        ->check(kFinite)
        ->check(CLI::Range(0.05f, 1000.0f));
    cli.add_option("--screenshot", shots, "write the frame to this PNG (repeatable)");
    cli.add_option("--at", at, "game time in seconds of the matching --screenshot (default 0)")
        ->check(kFinite)
        ->check(CLI::NonNegativeNumber);
    // Any text is accepted here; Application::Run answers "list" itself before anything starts.
    cli.add_option("--open", o.open,
                   "open this window by name over the scene (for development; --open list names them)");
    cli.add_option("--open-at", o.openAt, "game time in seconds when --open opens its window (default 1)")
        ->check(kFinite)
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--console", o.console,
                   "run this developer console line once the game scene has started; answers on stdout (repeatable)");
    cli.add_flag("--frame-stats", o.frameStats,
                 "at the end, print update and render times per frame (median, p99, worst) and the worst frame");
    cli.add_option("--autoplay-first", o.autoplayFirst,
                   "with --autoplay: buttons (by name, comma-separated) the bot taps before any other answer, each "
                   "once, on the first window that has it")
        ->delimiter(',');
    cli.add_flag("--guide", o.guide,
                 "with --autoplay: the bot taps nothing itself but logs where it would (\"Guide N: tap at X, Y\" in "
                 "window pixels, \"Guide N: type TEXT\"), for a browser test to tap there");
    cli.add_option("--window", window, "window size, WxH (headless: the screenshot size)");
    cli.add_option("--record-input", o.recordInput, "write every input event with its game time to FILE (JSON lines)");
    cli.add_option("--replay-input", o.replayInput, "feed the input events of FILE (from --record-input) back in")
        ->check(CLI::ExistingFile);
    cli.add_option("--gallery-page", o.galleryPage, "with --scene Gallery: open on this page (from 0)")
        ->check(CLI::NonNegativeNumber);
    // The match is case-sensitive: "zh" is refused.
    cli.add_option("--language", o.language, "save this language (ZH, EN, TW...) as chosen; the Gallery shows it")
        ->check(CLI::IsMember({"EN", "ZH", "TW", "RU", "ES", "PT", "FR", "DE", "JP", "KO"}));
    cli.add_flag("--handheld", o.handheld,
                 "play the window as a phone's screen: in landscape the game waits behind a turn-your-phone picture");
    std::string safeArea;
    cli.add_option("--safe-area", safeArea,
                   "TOP,BOTTOM,LEFT,RIGHT canvas pixels the device covers (a phone's notch and home bar)");
    try {
        cli.parse(argc, argv);
        // Without this, surplus times would vanish silently, since the pairing loop below runs
        // over the screenshots only.
        if (at.size() > shots.size()) throw CLI::ValidationError("--at", "more --at than --screenshot");
        // Counting the option, not comparing the value with 1, also refuses an explicit "--speed
        // 1".
        if (o.realtime && cli.count("--speed") > 0)
            throw CLI::ValidationError("--speed",
                                       "runs the simulated clock faster; --realtime keeps the real clock's pace");
        if (!window.empty()) {
            std::smatch m;
            // The whole text must match, and five digits at most keep std::stoi from overflowing;
            // 99999 gets through here and is stopped by the 8192 limit.
            static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
            if (!std::regex_match(window, m, size))
                throw CLI::ValidationError("--window", "expected WxH, e.g. 450x800");
            o.windowWidth = std::stoi(m[1]);
            o.windowHeight = std::stoi(m[2]);
            if (o.windowWidth > 8192 || o.windowHeight > 8192) throw CLI::ValidationError("--window", "at most 8192");
            // Lets a headless run tell a requested 450x800 from the default, in which case it
            // draws at the canvas size instead.
            o.windowGiven = true;
        }
        if (!safeArea.empty()) {
            std::smatch m;
            // Digits only, so no negative insets. "88,68,0,0" gives top 88, bottom 68, left 0,
            // right 0; without the option the field stays empty, which differs from four zeros.
            static const std::regex insets(R"((\d{1,4}),(\d{1,4}),(\d{1,4}),(\d{1,4}))");
            if (!std::regex_match(safeArea, m, insets))
                throw CLI::ValidationError("--safe-area", "expected TOP,BOTTOM,LEFT,RIGHT, e.g. 88,68,0,0");
            o.safeArea = std::array<int, 4>{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        }
    } catch (const CLI::ParseError& e) {
        // --help and --version print and end well; every bad command line is one line and status 2,
        // as the level tool does, whatever CLI11's own code for the error is.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            *exitCode = cli.exit(e);
            return std::nullopt;
        }
        std::string what = e.what();
        // A CLI11 message can span lines; joining them keeps the error to one line.
        std::replace(what.begin(), what.end(), '\n', ' ');
        std::cerr << "pairpath: " << what << " (see --help)\n";
        *exitCode = ExitBadCommandLine;
        return std::nullopt;
    }
    // Pairing goes by order among the same option, not by position on the command line: two
    // screenshots with a single "--at 2" are taken at 2 s and 0 s.
    for (size_t i = 0; i < shots.size(); ++i) o.shots.push_back({shots[i], i < at.size() ? at[i] : 0.0f});
    return o;
}

}  // namespace app
