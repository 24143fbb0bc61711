#pragma once
// The analytics and reward services as level play reaches them: the services' own accessors,
// unless a test put its own in their place. The reward service is the one the economy reaches,
// so play and the red packet manager always talk to the same service.
#include "play/PlayRunState.h"
#include "services/ads/IRPAdManager.h"
#include "services/analytics/IAnalytics.h"

class PlayServices {
public:
    static NxaNative::Analytics::IAnalytics& Analytics();
    static NxaNative::Ads::IRPAdManager& Rewards();

    // Null returns to the services' own accessors.
    static void SetAnalytics(NxaNative::Analytics::IAnalytics* analytics) { analytics_ = analytics; }
    static void SetRewards(NxaNative::Ads::IRPAdManager* rewards);

private:
    static inline NxaNative::Analytics::IAnalytics*& analytics_ = PlayRunState::current.analytics;
};
