/*
 * Puts two jars from JavaVm::JarFolder() on the class path and starts the Java VM with them;
 * Start() has to run before ZorRewardBridge::Instance(), which fixes its choice on first use.
 */
#include "services/ads/sdk/ZorSdkVm.h"

namespace ZOR {

engine::java::JavaVmOptions ZorSdkVm::Options() {
    using engine::java::JavaVm;
    engine::java::JavaVmOptions options;
    options.classPath = {JavaVm::JarFolder() / "pairpath-bridge.jar", JavaVm::JarFolder() / "zor-sdk.jar"};
    return options;
}

bool ZorSdkVm::Start() { return engine::java::JavaVm::Start(Options()); }

}  // namespace ZOR
