#include "services/analytics/AnalyticsWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/analytics/BaseAnalytics.h"

namespace NxaNative::Analytics {
namespace {

IAnalytics* overridden = nullptr;

}  // namespace

IAnalytics& AnalyticsWrapper::Instance() {
    return overridden ? *overridden : NxaUtils::Singleton<BaseAnalytics>::Instance();
}

void AnalyticsWrapper::Override(IAnalytics* analytics) { overridden = analytics; }

}  // namespace NxaNative::Analytics
