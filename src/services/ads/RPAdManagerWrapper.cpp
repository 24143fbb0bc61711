#include "services/ads/RPAdManagerWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"

namespace NxaNative::Ads {

IRPAdManager& RPAdManagerWrapper::Instance() { return NxaUtils::Singleton<BaseRPAdManager>::Instance(); }

}  // namespace NxaNative::Ads
