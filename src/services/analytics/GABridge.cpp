/*
 * Creates the analytics bridge on the first call and keeps it for the process, so a Java VM
 * started later no longer changes the choice.
 */
#include "services/analytics/GABridge.h"

#include "services/ads/sdk/ZorRewardBridge.h"
#include "services/analytics/JavaGABridge.h"
#include "services/analytics/NullGABridge.h"

namespace NxaNative::Analytics {

IGABridge& GABridge::Instance() {
    static IGABridge* bridge =
        ZOR::ZorRewardBridge::PlatformId() == 0 ? static_cast<IGABridge*>(new NullGABridge) : new JavaGABridge;
    return *bridge;
}

}  // namespace NxaNative::Analytics
