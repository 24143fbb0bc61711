#pragma once

#include <memory>

#include "services/compliance/IRealNameAuthWindows.h"

namespace NxaNative::Compliance {

// The real-name check's window, through the one installed: by default UIPopRealNameAuth from the
// scene's window manager (none without one).
class RealNameAuthWindows {
public:
    static IRealNameAuthWindows& Instance();
    // nullptr puts the window manager's back. Returns the previous one.
    static std::unique_ptr<IRealNameAuthWindows> Install(std::unique_ptr<IRealNameAuthWindows> windows);
};

}  // namespace NxaNative::Compliance
