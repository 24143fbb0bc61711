#pragma once

#include "engine/platform/java/JavaVm.h"

namespace ZOR {

// The desktop's Java VM for the stand-in SDK: the bridge's jar and the SDK's jar, built into
// "java" next to the executable.
class ZorSdkVm {
public:
    static engine::java::JavaVmOptions Options();
    // False (logged) when no VM could be started.
    static bool Start();
};

}  // namespace ZOR
