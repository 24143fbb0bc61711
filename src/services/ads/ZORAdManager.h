#pragma once

#include <functional>
#include <memory>

#include "services/ads/IADManager.h"
#include "services/ads/sdk/VideoAd.h"

namespace NxaNative::Ads {

// The plain ad manager on the SDK's side. It serves no ad request: banner, interstitial and
// no-ads switch do nothing, and no operation creates its video ad object, so its video
// operations find none.
class ZORAdManager : public IADManager {
public:
    static constexpr int VIDEO_PID = 171752;

    void Init() override {}
    void SetupAllAd() {}
    void LoadBannerAd() override {}
    void LoadFullscreenAd() override {}
    void LoadRewardVideoAd() override;
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void SetNoAdsState(bool) override {}
    void ShowFullscreenAd() override {}
    void ShowFullscreenAd(std::function<void()>) override {}
    void ShowRewardVideoAd() override;
    void ShowRewardVideoAd(std::function<void(bool watched)> callback) override;
    bool IsRewardVideoReady() override;

private:
    std::unique_ptr<ZOR::VideoAd> videoAd;
    std::function<void(bool)> onVideoClose;
};

}  // namespace NxaNative::Ads
