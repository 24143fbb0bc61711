#pragma once
// The analytics and reward services as level play reaches them. The reward service is the
// economy's (RewardService), so play and the red packet manager always talk to the same service;
// a test's stand-ins go in through AnalyticsWrapper::Install and RewardService::Install.
#include "services/ads/IRPAdManager.h"
#include "services/analytics/IAnalytics.h"

class PlayServices {
public:
    static NxaNative::Analytics::IAnalytics& Analytics();
    static NxaNative::Ads::IRPAdManager& Rewards();
};
