/*
 * Chooses the reward service afresh on each call: the override in EconomyRunState::current if set,
 * otherwise the ads wrapper's instance, so overrides take effect at once.
 */
#include "economy/manager/RewardService.h"

#include "economy/manager/EconomyRunState.h"
#include "services/ads/RPAdManagerWrapper.h"

namespace NxaNative::RedPacket {

Ads::IRPAdManager& RewardService::Get() {
    Ads::IRPAdManager* service = EconomyRunState::current.rewardOverride;
    return service ? *service : Ads::RPAdManagerWrapper::Instance();
}

void RewardService::Override(Ads::IRPAdManager* service) { EconomyRunState::current.rewardOverride = service; }

}  // namespace NxaNative::RedPacket
