/*
 * Picks the installed override or else the wrapper's instance on every call; overrides are held as
 * plain pointers and must outlive their use.
 */
#include "play/standin/PlayServices.h"

#include "services/ads/RPAdManagerWrapper.h"
#include "services/analytics/AnalyticsWrapper.h"

NxaNative::Analytics::IAnalytics& PlayServices::Analytics() {
    return analytics_ ? *analytics_ : NxaNative::Analytics::AnalyticsWrapper::Instance();
}

NxaNative::Ads::IRPAdManager& PlayServices::Rewards() {
    return rewards_ ? *rewards_ : NxaNative::Ads::RPAdManagerWrapper::Instance();
}
