#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "foundation/events/CallbackList.h"
#include "services/ads/IRPAdManager.h"

namespace NxaNative::Ads {

// The local reward service, the one the game runs on: the cash total lives in memory for the run
// and red packets are granted by a fixed rule; no video is played.
class BaseRPAdManager : public IRPAdManager {
public:
    BaseRPAdManager();

    void AddMoneyChangeCallback(MoneyChangeHandler callback) override;
    void RemoveMoneyChangeCallback(const MoneyChangeHandler& callback) override;
    // Coins never change here, so nobody needs to hear about them.
    void AddCoinsChangeCallback(CoinsChangeHandler) override {}
    void RemoveCoinsChangeCallback(const CoinsChangeHandler&) override {}
    void Init(bool allowWechatLogin) override;
    void SetupAds() override;
    void RequestPermissions() override {}
    void ShowBanner() override {}
    bool IsHbAvailable() override { return true; }
    void PlayVideoAd(MoneyChangedDelegate callback, bool fromRedpacket) override;
    void ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType type) override;
    void ShowVideoAd(VideoCallback callback) override;
    void SendHbCloseMessage() override {}
    void ShowHbNativeAd(int dp) override {}
    void CloseHbNativeAd() override {}
    void ShowLevelNativeAd() override {}
    void CloseLevelNativeAd() override {}
    void GetRedpacket(MoneyChangedDelegate callback) override;
    void LoadSplash() override {}
    void ShowSplash() override {}
    float GetTotal() override { return money; }
    int GetCoins() override { return coins; }
    int GetCoinsTotal() override;
    std::string GetUid() override;
    void GetTaskRewardA() override;
    void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate callback) override;
    void ShowCardAd(RedpacketCardAdType type) override;
    void WxLogin(WxLoginCallback callback) override;
    void WxWithDraw(std::function<void(bool)> callback, int moneyFen, WxWithDrawType drawType) override;
    void GetWithDrawTaskState(WithDrawTaskStateCallback callback) override;
    bool GetYSdkSwitch() override { return true; }
    bool CheckAntiAddiction(int& hasPlayTimeHour) override;

private:
    // The amount of the next free grant for the current total.
    float NextGrant();
    void Grant(const MoneyChangedDelegate& callback);

    NxaEvents::CallbackList<float, float> onAnyMoneyChanged;
    float money = 0.0f;
    int coins = 0;
    int hasCheckAntiAddictionCount = 0;
    std::int64_t startTimeStamp = 0;
    std::mt19937 random;
};

}  // namespace NxaNative::Ads
