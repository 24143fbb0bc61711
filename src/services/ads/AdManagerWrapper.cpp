/*
 * Returns the ZORAdManager singleton as an IADManager, so callers need not know the concrete
 * class.
 */
#include "services/ads/AdManagerWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/ads/ZORAdManager.h"

namespace NxaNative::Ads {

IADManager& AdManagerWrapper::Instance() { return NxaUtils::Singleton<ZORAdManager>::Instance(); }

}  // namespace NxaNative::Ads
