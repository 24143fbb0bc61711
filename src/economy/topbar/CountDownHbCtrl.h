#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIFrameIndex;

// The top bar's online red packet: a countdown after which a red packet can be collected by
// watching a video, at most eleven a day. The top bar calls Init, Detection and Tick; the
// countdown's start is stored, so it carries on across restarts.
class CountDownHbCtrl : public engine::Component {
public:
    static constexpr int kDailyLimit = 11;
    static constexpr const char* kFullText = "今日次数已满";

    // Seconds of one countdown, a setting of the button.
    float TickTime = 60.0f;
    float CountDownTime = 0.0f;
    bool IsCanGetHb = false;
    // What the button shows: the remaining time and its look (0 waiting, 1 ready).
    std::string timeText;
    bool timeTextShown = true;
    int frameIndex = 0;
    bool glowShown = false;

    // Parts of the template, each optional: the time label's object, the glow and the picture.
    engine::GameObject* Time_Txt = nullptr;
    engine::GameObject* Lightbg = nullptr;
    engine::GameObject* Hbimg = nullptr;
    // The time label and the button's frame switcher, each optional; they follow the state above.
    engine::Handle<engine::Text> timeLabel;
    engine::Handle<UIFrameIndex> _uiFrameIndex;
    // Around the money window, each optional: the top bar pauses the level and resumes it.
    std::function<void()> onWindowOpen, onWindowClosed;

    void Init();
    // Each level start from level 2 on: the first of the day starts today's countdown.
    void Detection();
    void Tick();
    void OnClickBtn();

    // t seconds as "mm:ss" ("sec"), "hh:mm" ("min"), "hh:mm:ss:mmm" ("ms") or "hh:mm:ss".
    static std::string ParseTimeStamp(float seconds, const std::string& type);

protected:
    void LateUpdate() override;

private:
    void WaitingLook();
    void ReadyLook();
    void FullLook();
    void StartBobbing();
    void StopBobbing();
    void RestartCountdown();
    void OnCollected();
};
