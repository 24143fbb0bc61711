#include "services/analytics/AnalyticsWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/analytics/BaseAnalytics.h"

namespace NxaNative::Analytics {

IAnalytics& AnalyticsWrapper::Instance() { return NxaUtils::Singleton<BaseAnalytics>::Instance(); }

}  // namespace NxaNative::Analytics
