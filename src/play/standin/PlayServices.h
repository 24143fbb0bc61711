#pragma once
// The analytics and reward services as level play reaches them: the services' own accessors,
// unless a test put its own in their place (the accessors offer no such switch yet).
#include "services/ads/IRPAdManager.h"
#include "services/analytics/IAnalytics.h"

class PlayServices {
public:
    static NxaNative::Analytics::IAnalytics& Analytics();
    static NxaNative::Ads::IRPAdManager& Rewards();

    // Null returns to the services' own accessors.
    static void SetAnalytics(NxaNative::Analytics::IAnalytics* analytics) { analytics_ = analytics; }
    static void SetRewards(NxaNative::Ads::IRPAdManager* rewards) { rewards_ = rewards; }

private:
    static inline NxaNative::Analytics::IAnalytics* analytics_ = nullptr;
    static inline NxaNative::Ads::IRPAdManager* rewards_ = nullptr;
};
