#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dev/LevelLine.h"
#include "app/dev/SimulatedPlayer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "foundation/log/CoreLog.h"

class BoardManager;
class UIPopRealNameAuth;
namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

namespace app {

// The bot behind --autoplay: plays levels as a player would, from whatever screen is up, with
// pointer presses and typing only. It agrees to the consent window, fills in the real-name
// window, taps "start" on the home screen, "next" on a won result and the button of any pop-up,
// links the board's hint pair (else the first linkable pair) at its pace, and prints one line per
// level. A lost level is replayed once; lost again, the bot goes home and starts it from there.
class AutoPlayer {
public:
    // Taps on windows are this far apart, so that a window's opening animation can settle.
    static constexpr float kWindowTapGap = 0.5f;

    AutoPlayer(int levels, std::ostream& out, float pace = 1.2f);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Every level asked for has its line.
    bool Done() const { return printed_ >= levels_ || failed_; }
    // "start" was tapped this often, or nothing happened for kIdleSeconds, without a level
    // starting: the bot gave up (logged).
    static constexpr int kStartTapsWithoutLevel = 5;
    // Game seconds with no level playing and no window to answer after which the bot gives up.
    static constexpr float kIdleSeconds = 10.0f;
    bool Failed() const { return failed_; }
    int printed() const { return printed_; }
    // Buttons of these names are tapped before any other answer, each once, on the first window
    // that has it (a link, a switch the bot would never choose itself).
    void TapFirst(std::vector<std::string> names) { tapFirst_ = std::move(names); }

private:
    struct Level {
        LevelLine line;
        bool playing = false;
        int reshufflesAtStart = 0;
        int hammerFlights = 0;
        bool redpacketShown = false;
        bool setUp = false;
        BoardManager* board = nullptr;
    };

    void Frame();
    void OnLevelStart();
    void SetUpLevel(BoardManager& board);
    void EndLevel(bool cleared);
    // Taps a button of the topmost window a player would have to answer; false when none is open.
    bool AnswerWindow(float now);
    // `first`, when the window has it, else the most wanted answer.
    static engine::Button* ButtonToPress(engine::GameObject& window, std::string_view first);
    static void Tap(engine::Component& target);
    // Types into the first empty field of the real-name window; false when both are filled.
    static bool FillIn(UIPopRealNameAuth& window);

    int levels_;
    std::ostream& out_;
    SimulatedPlayer player_;
    Level level_;
    int printed_ = 0;
    int reshuffles_ = 0;
    std::shared_ptr<int> hammerFlights_ = std::make_shared<int>(0);
    float nextWindowTap_ = 0;
    engine::Handle<engine::GameObject> facing_;  // the window answered next
    bool resultShown_ = false;
    int lostLevel_ = -1;  // the level lost last, and how often in a row
    int losses_ = 0;
    int startTaps_ = 0;     // taps on "start" since the last level start
    float idleSince_ = -1;  // when the bot last found nothing to do; -1: it has something
    bool failed_ = false;
    std::vector<std::string> tapFirst_;
    NxaUtils::CoreLog::Sink previousSink_;
    engine::ScopedHook hook_;
};

}  // namespace app
