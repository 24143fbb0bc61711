#pragma once

#include "services/compliance/ISocial.h"

namespace NxaNative::Compliance {

// The one place that chooses the rating prompt.
class SocialWrapper {
public:
    static ISocial& Instance();
};

}  // namespace NxaNative::Compliance
