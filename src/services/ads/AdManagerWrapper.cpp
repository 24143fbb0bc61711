#include "services/ads/AdManagerWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseAdManager.h"

namespace NxaNative::Ads {

IADManager& AdManagerWrapper::Instance() { return NxaUtils::Singleton<BaseAdManager>::Instance(); }

}  // namespace NxaNative::Ads
