#pragma once

#include <functional>

namespace NxaNative::Ads {

// The plain ad manager: banner, interstitial and rewarded video.
class IADManager {
public:
    virtual ~IADManager() = default;

    virtual void Init() = 0;
    virtual void LoadBannerAd() = 0;
    virtual void LoadFullscreenAd() = 0;
    virtual void LoadRewardVideoAd() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    // true switches interstitials off.
    virtual void SetNoAdsState(bool state) = 0;
    virtual void ShowFullscreenAd() = 0;
    virtual void ShowFullscreenAd(std::function<void()> callback) = 0;
    virtual void ShowRewardVideoAd() = 0;
    virtual void ShowRewardVideoAd(std::function<void(bool watched)> callback) = 0;
    virtual bool IsRewardVideoReady() = 0;
};

}  // namespace NxaNative::Ads
