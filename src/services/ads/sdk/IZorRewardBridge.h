#pragma once

#include <string>

namespace ZOR {

// One bridge to the publisher's money SDK; ZorHB forwards every call to it.
class IZorRewardBridge {
public:
    virtual ~IZorRewardBridge() = default;

    // Hands the SDK its listeners, then starts its ads.
    virtual void Init() = 0;
    virtual void LoadAds() = 0;
    virtual bool IsHbAvailable() = 0;
    // Yuan.
    virtual double GetTotal() = 0;
    virtual void PlayVideoAd() = 0;
    virtual void PlayHbVideoAd() = 0;
    virtual void PlayVideoAdForOthers() = 0;
    virtual void GetHb(bool fromVideo) = 0;
    virtual void HbClose() = 0;
    virtual void ShowHbNativeAd(int margin) = 0;
    virtual void CloseHbNativeAd() = 0;
    virtual void ShowLevelNativeAd() = 0;
    virtual void CloseLevelNativeAd() = 0;
    virtual void ShowCardAd(int type) = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual std::string GetUid() = 0;
    virtual void RequestPermissions() = 0;
    virtual void WxLogin() = 0;
    // amount in fen.
    virtual void WxTx(int amount, int type) = 0;
    virtual void GetTxTaskState() = 0;
    virtual void GetTaskReward(int taskCode, int param, bool isDouble) = 0;
    virtual void GetTaskRewardA() = 0;
    virtual int GetCoins() = 0;
    virtual int GetAmount() = 0;
    virtual int GetYsdkSwitch() = 0;
    // The last call (on this thread) failed inside the SDK: it threw, or no SDK answered.
    virtual bool LastCallFailed() { return false; }
};

}  // namespace ZOR
