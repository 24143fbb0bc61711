#include "economy/manager/RewardService.h"

#include "services/ads/RPAdManagerWrapper.h"

namespace NxaNative::RedPacket {
namespace {
Ads::IRPAdManager* overrideService = nullptr;
}

Ads::IRPAdManager& RewardService::Get() {
    return overrideService ? *overrideService : Ads::RPAdManagerWrapper::Instance();
}

void RewardService::Override(Ads::IRPAdManager* service) { overrideService = service; }

}  // namespace NxaNative::RedPacket
