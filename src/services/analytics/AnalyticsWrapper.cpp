/*
 * Picks the analytics service anew on each call: an override first, then the service matching the
 * current reward service. Callers therefore should not keep the reference across a change of
 * either.
 */
#include "services/analytics/AnalyticsWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/analytics/ZorAnalytics.h"
#include "services/startup/RewardServiceChoice.h"

namespace NxaNative::Analytics {
namespace {

// Not owned: the object must outlive its use here, or be cleared with Override(nullptr) first.
IAnalytics* overridden = nullptr;

}  // namespace

IAnalytics& AnalyticsWrapper::Instance() {
    if (overridden) return *overridden;
    if (RewardServiceChoice::Current() == RewardServiceKind::Sdk) return NxaUtils::Singleton<ZorAnalytics>::Instance();
    return NxaUtils::Singleton<BaseAnalytics>::Instance();
}

void AnalyticsWrapper::Override(IAnalytics* analytics) { overridden = analytics; }

}  // namespace NxaNative::Analytics
