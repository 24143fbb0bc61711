#include "services/analytics/AnalyticsWrapper.h"

#include "services/analytics/BaseAnalytics.h"

namespace NxaNative::Analytics {

IAnalytics& AnalyticsWrapper::Instance() {
    static BaseAnalytics instance;
    return instance;
}

}  // namespace NxaNative::Analytics
