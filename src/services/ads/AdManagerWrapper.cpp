#include "services/ads/AdManagerWrapper.h"

#include "services/ads/BaseAdManager.h"

namespace NxaNative::Ads {

IADManager& AdManagerWrapper::Instance() {
    static BaseAdManager instance;
    return instance;
}

}  // namespace NxaNative::Ads
