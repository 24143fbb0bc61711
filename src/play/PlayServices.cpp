/*
 * Looks up both services on each call, so callers get whatever Instance() answers at that moment.
 */
#include "play/PlayServices.h"

#include "economy/manager/RewardService.h"
#include "services/analytics/AnalyticsWrapper.h"

NxaNative::Analytics::IAnalytics& PlayServices::Analytics() {
    return NxaNative::Analytics::AnalyticsWrapper::Instance();
}

NxaNative::Ads::IRPAdManager& PlayServices::Rewards() { return NxaNative::RedPacket::RewardService::Instance(); }
