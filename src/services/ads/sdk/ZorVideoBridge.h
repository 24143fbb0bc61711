#pragma once

#include "engine/platform/java/JavaRef.h"

namespace ZOR {

// The placement videos' bridge: static calls of com.mediation.ZorMediation. Where Android has a
// UI thread these calls would be posted to it; the desktop stand-in takes them on the caller's
// thread. Without a Java VM every call does nothing and answers false.
class ZorVideoBridge {
public:
    static constexpr const char* kMediationClass = "com.mediation.ZorMediation";

    static void RegisterListener(int pid, const engine::java::JavaRef& listener);
    static void Init(int pid);
    static void Load(int pid);
    static void Show(int pid);
    static bool IsAvailable(int pid);
};

}  // namespace ZOR
