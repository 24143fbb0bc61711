#include "services/ads/BaseAdManager.h"

#include "engine/core/Log.h"
#include "foundation/singleton/Singleton.h"

namespace NxaNative::Ads {

BaseAdManager& BaseAdManager::Shared() { return NxaUtils::Singleton<BaseAdManager>::Instance(); }

void BaseAdManager::SetNoAdsState(bool state) { engine::Log::Info("关闭插入广告?{}", state ? "True" : "False"); }

void BaseAdManager::ShowFullscreenAd() {
    // A second request while one is up changes nothing: one press must bring the music back.
    if (isFullScreenAd) return;
    isFullScreenAd = true;
    // Without a window there is no button to end the ad: it does not begin.
    if (testWindow && !testWindow()) {
        isFullScreenAd = false;
        engine::Log::Error("BaseAdManager: the test interstitial window could not be shown");
        return;
    }
    if (music.pause) music.pause();
}

void BaseAdManager::ShowFullscreenAd(std::function<void()> callback) {
    if (callback) callback();
}

void BaseAdManager::ShowRewardVideoAd(std::function<void(bool watched)> callback) {
    if (callback) callback(true);
}

void BaseAdManager::OnTestButtonDown() {
    if (!isFullScreenAd) return;
    isFullScreenAd = false;
    if (music.resume) music.resume();
}

}  // namespace NxaNative::Ads
