#include "services/ads/RPAdManagerWrapper.h"

#include "services/ads/BaseRPAdManager.h"

namespace NxaNative::Ads {

IRPAdManager& RPAdManagerWrapper::Instance() {
    static BaseRPAdManager instance;
    return instance;
}

}  // namespace NxaNative::Ads
