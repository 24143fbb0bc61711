#pragma once

#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// The one place that chooses the analytics service.
class AnalyticsWrapper {
public:
    static IAnalytics& Instance();
    // Puts another service in its place (tests that hear what the game reports); null goes back.
    static void Override(IAnalytics* analytics);
};

}  // namespace NxaNative::Analytics
