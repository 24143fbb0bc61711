#include "economy/manager/RewardService.h"

#include "services/ads/RPAdManagerWrapper.h"

namespace NxaNative::RedPacket {
namespace {

std::unique_ptr<Ads::IRPAdManager>& Current() {
    static std::unique_ptr<Ads::IRPAdManager> current;
    return current;
}

}  // namespace

Ads::IRPAdManager& RewardService::Instance() {
    Ads::IRPAdManager* service = Current().get();
    return service ? *service : Ads::RPAdManagerWrapper::Instance();
}

std::unique_ptr<Ads::IRPAdManager> RewardService::Install(std::unique_ptr<Ads::IRPAdManager> service) {
    std::swap(Current(), service);
    return service;
}

}  // namespace NxaNative::RedPacket
