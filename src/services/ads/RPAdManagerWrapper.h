#pragma once

#include "services/ads/IRPAdManager.h"

namespace NxaNative::Ads {

// The one place that chooses the reward service: the local one, or the SDK's when
// RewardServiceChoice says so.
class RPAdManagerWrapper {
public:
    static IRPAdManager& Instance();
};

}  // namespace NxaNative::Ads
