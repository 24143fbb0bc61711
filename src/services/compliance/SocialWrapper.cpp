#include "services/compliance/SocialWrapper.h"

#include "services/compliance/BaseSocial.h"

namespace NxaNative::Compliance {

ISocial& SocialWrapper::Instance() {
    static BaseSocial instance;
    return instance;
}

}  // namespace NxaNative::Compliance
