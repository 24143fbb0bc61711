/*
 * Looks up the service on each call: analytics prefers the pointer set as override, while a reward
 * override is handed on to RewardService and not kept here.
 */
#include "play/PlayServices.h"

#include "economy/manager/RewardService.h"
#include "services/analytics/AnalyticsWrapper.h"

NxaNative::Analytics::IAnalytics& PlayServices::Analytics() {
    return analytics_ ? *analytics_ : NxaNative::Analytics::AnalyticsWrapper::Instance();
}

NxaNative::Ads::IRPAdManager& PlayServices::Rewards() { return NxaNative::RedPacket::RewardService::Get(); }

void PlayServices::SetRewards(NxaNative::Ads::IRPAdManager* rewards) {
    NxaNative::RedPacket::RewardService::Override(rewards);
}
