/*
 * Implements the bridge interface without state or side effects, so callers can use it like the
 * real one.
 */
#pragma once

#include "services/ads/sdk/IZorRewardBridge.h"

namespace ZOR {

// The desktop's bridge when no Java VM runs: every call does nothing and answers 0, false or "".
class NullZorRewardBridge : public IZorRewardBridge {
public:
    void Init() override {}
    void LoadAds() override {}
    // Reports no reward as available, so a caller that checks first has no reason to start a
    // video.
    bool IsHbAvailable() override { return false; }
    double GetTotal() override { return 0.0; }
    // Raises no event afterwards, so a caller waiting for a video outcome gets neither success nor
    // failure from this bridge.
    void PlayVideoAd() override {}
    void PlayHbVideoAd() override {}
    void PlayVideoAdForOthers() override {}
    void GetHb(bool) override {}
    void HbClose() override {}
    void ShowHbNativeAd(int) override {}
    void CloseHbNativeAd() override {}
    void ShowLevelNativeAd() override {}
    void CloseLevelNativeAd() override {}
    void ShowCardAd(int) override {}
    void ShowBanner() override {}
    void ShowSplash() override {}
    std::string GetUid() override { return {}; }
    void RequestPermissions() override {}
    // The same holds for login, withdrawal and task queries: their callbacks stay uncalled.
    void WxLogin() override {}
    void WxTx(int, int) override {}
    void GetTxTaskState() override {}
    void GetTaskReward(int, int, bool) override {}
    void GetTaskRewardA() override {}
    int GetCoins() override { return 0; }
    int GetAmount() override { return 0; }
    int GetYsdkSwitch() override { return 0; }
};

}  // namespace ZOR
