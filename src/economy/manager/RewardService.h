#pragma once

#include "services/ads/IRPAdManager.h"

namespace NxaNative::RedPacket {

// The reward service as the economy reaches it: the service's own accessor, unless a test has
// put a scripted service in its place (failed videos, skipped videos, counted calls).
class RewardService {
public:
    static Ads::IRPAdManager& Get();
    // nullptr goes back to the accessor's service. The caller keeps ownership.
    static void Override(Ads::IRPAdManager* service);
};

}  // namespace NxaNative::RedPacket
