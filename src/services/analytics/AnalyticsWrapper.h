#pragma once

#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// The one place that chooses the analytics service: the SDK's when the reward service is the
// SDK's (RewardServiceChoice), else the local one.
class AnalyticsWrapper {
public:
    static IAnalytics& Instance();
    // Puts another service in its place (tests that hear what the game reports); null goes back.
    static void Override(IAnalytics* analytics);
};

}  // namespace NxaNative::Analytics
