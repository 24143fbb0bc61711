/*
 * Offers a timed red packet that becomes collectable when its countdown ends, up to a daily limit.
 * Detection starts the day's first countdown, Tick runs it down, and a collected packet either
 * starts the next one or ends the day. CountDownTime drives the running screen, while the stamp in
 * the saved record lets Init work out the remaining time after a restart. The three Look methods
 * set the matching state, which LateUpdate copies to the label and picture.
 */
#include "economy/topbar/CountDownHbCtrl.h"

#include <algorithm>
#include <cmath>

#include "economy/manager/RedpacketManager.h"
#include "economy/topbar/EconomyTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "ui/widgets/UIFrameIndex.h"

using NxaNative::RedPacket::EconomyTweens;
using NxaNative::RedPacket::RedpacketManager;

namespace {

constexpr const char* kBobId = "hbimg";

NxaNative::RedPacket::RedpacketData& Record() { return RedpacketManager::redpacketData; }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Formats seconds by type; an unknown type gives hours, minutes and seconds. For 125 seconds,
// "sec" gives 125 mod 60 = 5 and floor(125 / 60) = 2, so "02:05". Minutes wrap at 60 and "sec"
// shows no hours, so 3600 would read "00:00".
std::string CountDownHbCtrl::ParseTimeStamp(float t, const std::string& type) {
    const double seconds = t;
    const int ms = static_cast<int>(std::floor(std::fmod(seconds * 1000.0, 1000.0)));
    const int sec = static_cast<int>(std::floor(std::fmod(seconds, 60.0)));
    const int min = static_cast<int>(std::floor(std::fmod(seconds / 60.0, 60.0)));
    const int hour = static_cast<int>(std::floor(std::fmod(seconds / 3600.0, 24.0)));
    const std::string msText = (ms < 100 ? "0" : "") + std::to_string(ms);
    if (type == "sec") return TwoDigits(min) + ":" + TwoDigits(sec);
    if (type == "min") return TwoDigits(hour) + ":" + TwoDigits(min);
    if (type == "ms") return TwoDigits(hour) + ":" + TwoDigits(min) + ":" + TwoDigits(sec) + ":" + msText;
    return TwoDigits(hour) + ":" + TwoDigits(min) + ":" + TwoDigits(sec);
}

void CountDownHbCtrl::LateUpdate() {
    if (engine::Text* label = timeLabel.get()) label->SetText(timeText);
    if (UIFrameIndex* frames = _uiFrameIndex.get()) frames->SetIndex(frameIndex);
}

void CountDownHbCtrl::Init() {
    const auto& d = Record();
    // Tested before the stamp, because the last countdown's stamp is still stored when the limit
    // is reached and would make the packet look ready.
    if (d.todayOpenCountDownHbNub >= kDailyLimit) {
        FullLook();
        return;
    }
    // Zero means no countdown has begun since the daily reset; Detection starts it.
    if (d.countDownHbStamp == 0) return;
    // Measured on the wall clock, so time spent outside the game counts too. If TickTime were 300,
    // a stamp 120 seconds old would leave 180.
    const float left = TickTime - static_cast<float>(RedpacketManager::GetStampAmongSeconds(d.countDownHbStamp));
    if (left <= 0.0f) {
        ReadyLook();
        return;
    }
    WaitingLook();
    IsCanGetHb = false;
    CountDownTime = left;
    StopBobbing();
}

// Works once a day: the daily reset clears the flag and the stamp, and later calls return at once.
void CountDownHbCtrl::Detection() {
    auto& d = Record();
    if (d.isTodayFistCountDown) return;
    d.isTodayFistCountDown = true;
    d.countDownHbStamp = RedpacketManager::GetTimeStamp();
    RedpacketManager::Instance().SaveData();
    CountDownTime = TickTime;
}

void CountDownHbCtrl::Tick() {
    // Stopping at zero lets ReadyLook run once, on the tick that crosses it, instead of on every
    // tick afterwards.
    if (!Record().isTodayFistCountDown || CountDownTime <= 0.0f) return;
    CountDownTime -= engine::Time::deltaTime();
    timeText = ParseTimeStamp(std::max(0.0f, CountDownTime), "sec");
    if (CountDownTime <= 0.0f) ReadyLook();
}

void CountDownHbCtrl::OnClickBtn() {
    NxaNative::Analytics::AnalyticsWrapper::Instance().ReportOnce("zaixianhb");
    if (!IsCanGetHb) return;
    // The countdown restarts whether or not the video paid, so a second tap waits for it.
    IsCanGetHb = false;
    // The button may be gone by the time the video ends. The handle then yields null, and the
    // separately copied closing callback still runs.
    engine::Handle<CountDownHbCtrl> self(this);
    if (onWindowOpen) onWindowOpen();
    RedpacketManager::Instance().ShowMoneyVideo(
        [self, closed = onWindowClosed](bool) {
            if (auto* button = self.get()) button->OnCollected();
            if (closed) closed();
        },
        nullptr, false);
}

void CountDownHbCtrl::OnCollected() {
    auto& d = Record();
    if (d.todayOpenCountDownHbNub < kDailyLimit) d.todayOpenCountDownHbNub += 1;
    // The collection that reaches the limit ends the day's countdowns at once.
    if (d.todayOpenCountDownHbNub >= kDailyLimit) {
        FullLook();
        RedpacketManager::Instance().SaveData();
        return;
    }
    RestartCountdown();
}

// Sets the running time and the stored stamp together; Tick uses the first and Init the second, so
// they must describe the same countdown.
void CountDownHbCtrl::RestartCountdown() {
    WaitingLook();
    IsCanGetHb = false;
    CountDownTime = TickTime;
    Record().countDownHbStamp = RedpacketManager::GetTimeStamp();
    RedpacketManager::Instance().SaveData();
    StopBobbing();
}

void CountDownHbCtrl::WaitingLook() {
    frameIndex = 0;
    glowShown = false;
    timeTextShown = true;
    if (Lightbg) Lightbg->SetActive(false);
    if (Time_Txt) Time_Txt->SetActive(true);
}

// Besides the look, this is what unlocks collecting: OnClickBtn does nothing more than report
// until IsCanGetHb is true.
void CountDownHbCtrl::ReadyLook() {
    glowShown = true;
    timeTextShown = false;
    frameIndex = 1;
    if (Lightbg) Lightbg->SetActive(true);
    if (Time_Txt) Time_Txt->SetActive(false);
    IsCanGetHb = true;
    StartBobbing();
}

// Reuses the waiting look for its visible label, then puts the full text there. The zero
// CountDownTime stops Tick from writing a time over it.
void CountDownHbCtrl::FullLook() {
    StopBobbing();
    WaitingLook();
    timeText = kFullText;
    IsCanGetHb = false;
    CountDownTime = 0.0f;
}

void CountDownHbCtrl::StartBobbing() {
    if (Hbimg) EconomyTweens::Bob(*Hbimg, 33.0f, 23.0f, 0.7f, kBobId);
}

void CountDownHbCtrl::StopBobbing() {
    // The tween is stopped before the picture is put back at its resting height; otherwise it
    // would go on moving it.
    EconomyTweens::Manager().Kill(kBobId);
    if (Hbimg) EconomyTweens::SetLocalY(*Hbimg, 24.6f);
}
