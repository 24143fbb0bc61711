/*
 * Returns the one BaseSocial as an ISocial, so callers do not depend on the concrete class.
 */
#include "services/compliance/SocialWrapper.h"

#include "foundation/singleton/Singleton.h"
#include "services/compliance/BaseSocial.h"

namespace NxaNative::Compliance {

ISocial& SocialWrapper::Instance() { return NxaUtils::Singleton<BaseSocial>::Instance(); }

}  // namespace NxaNative::Compliance
