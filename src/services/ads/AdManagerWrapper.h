#pragma once

#include "services/ads/IADManager.h"

namespace NxaNative::Ads {

// The one place that chooses the plain ad manager. The local one until the SDK-backed manager
// exists.
class AdManagerWrapper {
public:
    static IADManager& Instance();
};

}  // namespace NxaNative::Ads
