#include "services/ads/sdk/ZorRewardBridge.h"

#include "engine/platform/java/JavaVm.h"
#include "services/ads/sdk/JavaZorRewardBridge.h"
#include "services/ads/sdk/NullZorRewardBridge.h"

namespace ZOR {

int ZorRewardBridge::PlatformId() { return engine::java::JavaVm::IsRunning() ? 11 : 0; }

IZorRewardBridge& ZorRewardBridge::Instance() {
    // Never destroyed: SDK threads may still call its listeners while the process exits.
    static IZorRewardBridge* bridge =
        PlatformId() == 0 ? static_cast<IZorRewardBridge*>(new NullZorRewardBridge) : new JavaZorRewardBridge;
    return *bridge;
}

}  // namespace ZOR
