#pragma once

#include <memory>

#include "services/ads/IRPAdManager.h"

namespace NxaNative::RedPacket {

// The reward service as the economy and level play reach it: the services' own accessor's,
// unless a test has put a scripted service in its place (failed videos, skipped videos, counted
// calls).
class RewardService {
public:
    static Ads::IRPAdManager& Instance();
    // nullptr goes back to the accessor's service. Returns the previous one (null for that).
    static std::unique_ptr<Ads::IRPAdManager> Install(std::unique_ptr<Ads::IRPAdManager> service);
};

}  // namespace NxaNative::RedPacket
