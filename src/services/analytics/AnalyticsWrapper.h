#pragma once

#include <memory>

#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// The one place that chooses the analytics service: the SDK's when the reward service is the
// SDK's (RewardServiceChoice), else the local one.
class AnalyticsWrapper {
public:
    static IAnalytics& Instance();
    // Puts another service in the chosen one's place (tests that hear what the game reports);
    // nullptr goes back to the chosen one. Returns the previous one (null for that).
    static std::unique_ptr<IAnalytics> Install(std::unique_ptr<IAnalytics> analytics);
};

}  // namespace NxaNative::Analytics
