#pragma once

#include "services/ads/IRPAdManager.h"

namespace NxaNative::Ads {

// The one place that chooses the reward service: the local one.
class RPAdManagerWrapper {
public:
    static IRPAdManager& Instance();
};

}  // namespace NxaNative::Ads
