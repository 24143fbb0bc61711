#pragma once

#include "services/analytics/IGABridge.h"

namespace NxaNative::Analytics {

// Chooses the analytics bridge once, on first use: the Java one when a Java VM runs, else the
// desktop's do-nothing one (platform identifier 0).
class GABridge {
public:
    static IGABridge& Instance();
};

}  // namespace NxaNative::Analytics
