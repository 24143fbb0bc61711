/*
 * Runs the video operations on videoAd when there is one: a playable ad is shown, otherwise a load
 * is requested instead. Without the object, readiness is false, loading does nothing and showing
 * only logs.
 */
#include "services/ads/ZORAdManager.h"

#include "engine/core/Log.h"

namespace NxaNative::Ads {

bool ZORAdManager::IsRewardVideoReady() { return videoAd && videoAd->IsAdPlayable(); }

void ZORAdManager::LoadRewardVideoAd() {
    if (videoAd && !videoAd->IsAdPlayable()) videoAd->LoadAd();
}

void ZORAdManager::ShowRewardVideoAd() {
    if (!videoAd) {
        engine::Log::Info("Not Init The Ad Manager!");
        return;
    }
    if (videoAd->IsAdPlayable()) {
        videoAd->PlayAdVideo();
    } else {
        videoAd->LoadAd();
    }
}

void ZORAdManager::ShowRewardVideoAd(std::function<void(bool watched)> callback) {
    onVideoClose = std::move(callback);
    ShowRewardVideoAd();
}

}  // namespace NxaNative::Ads
