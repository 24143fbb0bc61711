/*
 * Forwards placement video calls to static Java methods, with the placement's pid as the first
 * argument. Each call first asks whether a Java VM is running, so the callers need no check of
 * their own. The descriptor string has to match the Java method's parameter and return types
 * exactly, or the lookup cannot find it.
 */
#include "services/ads/sdk/ZorVideoBridge.h"

#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/java/JavaVm.h"

namespace ZOR {

using engine::java::JavaBridge;
using engine::java::JavaVm;

void ZorVideoBridge::RegisterListener(int pid, const engine::java::JavaRef& listener) {
    if (JavaVm::IsRunning())
        JavaBridge::CallStatic(kMediationClass, "setVideoListener", "(ILcom/zor/VideoListener;)V", {pid, listener});
}

void ZorVideoBridge::Init(int pid) {
    if (JavaVm::IsRunning()) JavaBridge::CallStatic(kMediationClass, "init", "(II)V", {pid, 1});
}

void ZorVideoBridge::Load(int pid) {
    if (JavaVm::IsRunning()) JavaBridge::CallStatic(kMediationClass, "loadRewardedVideo", "(I)V", {pid});
}

void ZorVideoBridge::Show(int pid) {
    if (JavaVm::IsRunning()) JavaBridge::CallStatic(kMediationClass, "showRewardedVideo", "(I)V", {pid});
}

bool ZorVideoBridge::IsAvailable(int pid) {
    // Returns before AsBool(), so a result is only converted when Java really gave one.
    if (!JavaVm::IsRunning()) return false;
    return JavaBridge::CallStatic(kMediationClass, "isRewardedVideoAvailable", "(I)Z", {pid}).AsBool();
}

}  // namespace ZOR
