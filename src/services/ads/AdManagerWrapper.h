#pragma once

#include "services/ads/IADManager.h"

namespace NxaNative::Ads {

// The one place that chooses the plain ad manager: the SDK's side, which serves no ad request.
class AdManagerWrapper {
public:
    static IADManager& Instance();
};

}  // namespace NxaNative::Ads
