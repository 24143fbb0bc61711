#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ads/AdTypes.h"

namespace NxaNative::Ads {

// The reward service: cash and coin totals, cash videos, native and card ads, the wallet account,
// withdrawal task state and the publisher's anti-addiction switch.
class IRPAdManager {
public:
    virtual ~IRPAdManager() = default;

    virtual void AddMoneyChangeCallback(MoneyChangeHandler callback) = 0;
    virtual void RemoveMoneyChangeCallback(const MoneyChangeHandler& callback) = 0;
    virtual void AddCoinsChangeCallback(CoinsChangeHandler callback) = 0;
    virtual void RemoveCoinsChangeCallback(const CoinsChangeHandler& callback) = 0;
    // true also enables the wallet login.
    virtual void Init(bool allowWechatLogin) = 0;
    virtual void SetupAds() = 0;
    virtual void RequestPermissions() = 0;
    virtual void ShowBanner() = 0;
    // A red packet may be offered now.
    virtual bool IsHbAvailable() = 0;
    // Superseded by ShowMoneyVideoAd.
    virtual void PlayVideoAd(MoneyChangedDelegate callback, bool fromRedpacket) = 0;
    // Calls back exactly once.
    virtual void ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType type) = 0;
    // A rewarded video that credits no cash.
    virtual void ShowVideoAd(VideoCallback callback) = 0;
    // The player declined a red packet.
    virtual void SendHbCloseMessage() = 0;
    // dp: margin from the centre.
    virtual void ShowHbNativeAd(int dp) = 0;
    virtual void CloseHbNativeAd() = 0;
    virtual void ShowLevelNativeAd() = 0;
    virtual void CloseLevelNativeAd() = 0;
    // A free red packet.
    virtual void GetRedpacket(MoneyChangedDelegate callback) = 0;
    virtual void LoadSplash() = 0;
    virtual void ShowSplash() = 0;
    // Cash total, yuan.
    virtual float GetTotal() = 0;
    // The cash total, or nothing when the service failed to give it (a stored total must stay).
    virtual std::optional<float> ReadTotal() { return GetTotal(); }
    virtual int GetCoins() = 0;
    // The coin total's cash value as the service counts it.
    virtual int GetCoinsTotal() = 0;
    virtual std::string GetUid() = 0;
    // The small fixed cash reward of the rapid-tap red packet.
    virtual void GetTaskRewardA() = 0;
    virtual void GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate callback) = 0;
    virtual void ShowCardAd(RedpacketCardAdType type) = 0;
    // url is the avatar picture address.
    virtual void WxLogin(WxLoginCallback callback) = 0;
    virtual void WxWithDraw(std::function<void(bool)> callback, int moneyFen, WxWithDrawType drawType) = 0;
    // json: {"datas":[…]} of the withdrawal tasks.
    virtual void GetWithDrawTaskState(WithDrawTaskStateCallback callback) = 0;
    // The publisher's anti-addiction / real-name switch.
    virtual bool GetYSdkSwitch() = 0;
    // True once each time the rounded number of hours played changes; the count goes to hasPlayTimeHour.
    virtual bool CheckAntiAddiction(int& hasPlayTimeHour) = 0;
};

}  // namespace NxaNative::Ads
