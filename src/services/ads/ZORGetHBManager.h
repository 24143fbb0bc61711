#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/events/CallbackList.h"
#include "services/ads/IRPAdManager.h"

namespace NxaNative::Ads {

// The reward service served by the publisher's SDK through ZorHB: one pending slot per kind of
// request, answered by the SDK's callbacks on the main thread (a second request replaces the
// first one's callback). Amounts arrive as doubles and are passed on as floats.
// A request the SDK throws on, or leaves unanswered for kAnswerSeconds (kVideoSeconds for a
// video) of both game and wall time, gets its failure answer in a later frame, so no window
// waits on the SDK for ever. A total the SDK fails to give reads as the last one it gave.
class ZORGetHBManager : public IRPAdManager {
public:
    void AddMoneyChangeCallback(MoneyChangeHandler callback) override;
    void RemoveMoneyChangeCallback(const MoneyChangeHandler& callback) override;
    void AddCoinsChangeCallback(CoinsChangeHandler callback) override;
    void RemoveCoinsChangeCallback(const CoinsChangeHandler& callback) override;
    void Init(bool allowWechatLogin) override;
    void SetupAds() override;
    void RequestPermissions() override;
    void ShowBanner() override;
    bool IsHbAvailable() override;
    void PlayVideoAd(MoneyChangedDelegate callback, bool fromRedpacket) override;
    void ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType type) override;
    void ShowVideoAd(VideoCallback callback) override;
    void SendHbCloseMessage() override;
    void ShowHbNativeAd(int dp) override;
    void CloseHbNativeAd() override;
    void ShowLevelNativeAd() override;
    void CloseLevelNativeAd() override;
    void GetRedpacket(MoneyChangedDelegate callback) override;
    void LoadSplash() override {}
    void ShowSplash() override;
    float GetTotal() override;
    std::optional<float> ReadTotal() override;
    int GetCoins() override;
    int GetCoinsTotal() override;
    std::string GetUid() override;
    void GetTaskRewardA() override;
    void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate callback) override;
    void ShowCardAd(RedpacketCardAdType type) override;
    void WxLogin(WxLoginCallback callback) override;
    void WxWithDraw(std::function<void(bool)> callback, int moneyFen, WxWithDrawType drawType) override;
    void GetWithDrawTaskState(WithDrawTaskStateCallback callback) override;
    bool GetYSdkSwitch() override;
    bool CheckAntiAddiction(int& hasPlayTimeHour) override;

    // The withdrawal tasks' array wrapped as {"datas":[…]}.
    static std::string WrapTaskState(const std::string& taskJsonArrayStr);

    // Settable for tests.
    static inline double kAnswerSeconds = 10.0;
    static inline double kVideoSeconds = 90.0;

private:
    enum Slot { kRedpacket, kMoneyVideo, kVideo, kCoins, kLogin, kWithdraw, kTaskState, kSlots };
    // After the call that armed `slot`: when the SDK failed it, or does not answer in time, runs
    // `fail` (which answers the pending callback with its failure) unless the slot was answered.
    void Watch(Slot slot, const char* call, double seconds, std::function<void()> fail);
    void Answered(Slot slot) { ++armed[slot]; }

    // Arms the two sides of a cash video request.
    void ArmMoneyVideo(MoneyChangedDelegate callback, const char* successLog);
    void WatchMoneyVideo(const char* call);
    void OnMoneyChanged(double cur, double total, bool fromVideo);

    std::function<void(double, double)> onMoneyVideoCallback;
    std::function<void(double, double)> onGetRedpacket;
    std::function<void()> onGetRedpacketFail;
    NxaEvents::CallbackList<float, float> onAnyMoneyChanged;
    NxaEvents::CallbackList<int, int, int, int> onAnyCoinsChanged;
    std::function<void(int, int, int, int)> onCoinsChanged;
    VideoCallback onNormalVideoCallback;
    std::function<void()> onMoneyVideoPlayFail;
    WxLoginCallback onWxLoginCallBack;
    std::function<void(bool)> onWxWithDrawCallBack;
    std::function<void(bool, const std::string&)> onWdTaskStateCallBack;
    std::uint64_t armed[kSlots] = {};
    std::optional<float> lastTotal;
    bool hasInited = false;
    int hasCheckAntiAddictionCount = 0;
    std::int64_t startTimeStamp = 0;
};

}  // namespace NxaNative::Ads
