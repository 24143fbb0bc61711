/*
 * Starts the services in two separate stages: one loads the analytics caches, the other
 * initializes ads, the reward service and the anti-addiction kit.
 */
#include "services/startup/NativeServices.h"

#include "services/ads/AdManagerWrapper.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/analytics/ZorAnalytics.h"
#include "services/compliance/TapSDKManager.h"

namespace NxaNative {

void NativeServices::OnApplicationStart() {
    Analytics::BaseAnalytics::LoadCache();
    Analytics::ZorAnalytics::LoadCache();
}

void NativeServices::StartForLoader() {
    Ads::AdManagerWrapper::Instance().Init();
    Ads::RPAdManagerWrapper::Instance().Init(false);
    // A missing or malformed identifier arrives as an empty string, and Init still runs with it.
    Compliance::TapSDKManager::Instance().Init(Compliance::TapSDKManager::ConfiguredClientID());
}

}  // namespace NxaNative
