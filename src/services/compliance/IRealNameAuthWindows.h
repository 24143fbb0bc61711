#pragma once

#include "services/compliance/IRealNameAuthWindow.h"

namespace NxaNative::Compliance {

// Where the real-name check gets its window: found or made, or null when there is none.
class IRealNameAuthWindows {
public:
    virtual ~IRealNameAuthWindows() = default;
    virtual IRealNameAuthWindow* Open() = 0;
};

}  // namespace NxaNative::Compliance
