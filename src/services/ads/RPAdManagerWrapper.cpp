/*
 * Asks RewardServiceChoice on every call, so a changed choice takes effect at the next one. Each
 * service is a singleton with its own subscribers and state.
 */
#include "services/ads/RPAdManagerWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/ads/ZORGetHBManager.h"
#include "services/startup/RewardServiceChoice.h"

namespace NxaNative::Ads {

IRPAdManager& RPAdManagerWrapper::Instance() {
    if (RewardServiceChoice::Current() == RewardServiceKind::Sdk)
        return NxaUtils::Singleton<ZORGetHBManager>::Instance();
    return NxaUtils::Singleton<BaseRPAdManager>::Instance();
}

}  // namespace NxaNative::Ads
