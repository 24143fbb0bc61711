/*
 * Hands out the analytics service that receives the game's reports. An installed service comes
 * first; otherwise the reward service choice picks one of two singletons. The choice is made anew
 * on each call, so a later Install takes effect at the next Instance call.
 */
#include "services/analytics/AnalyticsWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/analytics/ZorAnalytics.h"
#include "services/startup/RewardServiceChoice.h"

namespace NxaNative::Analytics {
namespace {

std::unique_ptr<IAnalytics>& Installed() {
    static std::unique_ptr<IAnalytics> installed;
    return installed;
}

}  // namespace

IAnalytics& AnalyticsWrapper::Instance() {
    if (IAnalytics* installed = Installed().get()) return *installed;
    if (RewardServiceChoice::Current() == RewardServiceKind::Sdk) return NxaUtils::Singleton<ZorAnalytics>::Instance();
    return NxaUtils::Singleton<BaseAnalytics>::Instance();
}

std::unique_ptr<IAnalytics> AnalyticsWrapper::Install(std::unique_ptr<IAnalytics> analytics) {
    // After the swap the parameter holds the previous service, so the caller owns it; dropping the
    // result destroys it.
    std::swap(Installed(), analytics);
    return analytics;
}

}  // namespace NxaNative::Analytics
