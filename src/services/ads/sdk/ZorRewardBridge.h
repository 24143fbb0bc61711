#pragma once

#include "services/ads/sdk/IZorRewardBridge.h"

namespace ZOR {

// Chooses the money SDK's bridge once, on first use: the Java bridge when a Java VM runs (the
// phone, or the desktop with the Java bridge chosen), else the desktop's do-nothing bridge
// (platform identifier 0).
class ZorRewardBridge {
public:
    static IZorRewardBridge& Instance();
    // 0 on the desktop without Java; 11 where the Java bridge serves.
    static int PlatformId();
};

}  // namespace ZOR
