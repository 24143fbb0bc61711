#pragma once

#include "services/analytics/IAnalytics.h"

namespace NxaNative::Analytics {

// The one place that chooses the analytics service.
class AnalyticsWrapper {
public:
    static IAnalytics& Instance();
};

}  // namespace NxaNative::Analytics
