#pragma once

#include <functional>

#include "services/ads/IADManager.h"

namespace NxaNative::Ads {

// The local plain ad manager: no SDK, no ads. Its one visible behaviour is a test interstitial
// that covers the screen until its button is pressed; the music pauses meanwhile.
class BaseAdManager : public IADManager {
public:
    // How the test interstitial looks; the window that draws it reads these.
    static constexpr const char* kTestWindowTitle = "窗口";
    static constexpr const char* kTestButtonText = "开始";
    static constexpr int kTestButtonFontSize = 32;
    // The button spans this part of the screen in both directions.
    static constexpr float kTestButtonFrom = 0.1f;
    static constexpr float kTestButtonTo = 0.9f;

    // Music control of the audio manager; nothing happens while unset.
    struct MusicControl {
        std::function<void()> pause;
        std::function<void()> resume;
    };

    // The one local manager, for its test window; AdManagerWrapper serves the SDK's side.
    static BaseAdManager& Shared();

    void Init() override {}
    void LoadBannerAd() override {}
    void LoadFullscreenAd() override {}
    void LoadRewardVideoAd() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void SetNoAdsState(bool state) override;
    void ShowFullscreenAd() override;
    void ShowFullscreenAd(std::function<void()> callback) override;
    void ShowRewardVideoAd() override {}
    void ShowRewardVideoAd(std::function<void(bool watched)> callback) override;
    bool IsRewardVideoReady() override { return true; }

    // The test interstitial is up.
    bool IsFullScreenAd() const { return isFullScreenAd; }
    // Its "开始" button.
    void OnTestButtonDown();

    void SetMusicControl(MusicControl control) { music = std::move(control); }
    // Shows the test interstitial; false when it could not be shown. While unset the ad is only
    // a state (tests, tools).
    using TestWindow = std::function<bool()>;
    void SetTestWindow(TestWindow open) { testWindow = std::move(open); }

private:
    bool isFullScreenAd = false;
    MusicControl music;
    TestWindow testWindow;
};

}  // namespace NxaNative::Ads
