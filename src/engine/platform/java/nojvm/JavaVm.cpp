// A build without the Java bridge (PP_JAVA off): no VM ever starts, so every Java call answers
// nothing and the game goes on with its own services, as it does where libjvm is missing.
#include "engine/platform/java/JavaVm.h"

#include "engine/core/Log.h"
#include "engine/platform/java/JavaRef.h"

namespace engine::java {

JavaRef JavaRef::NewGlobal(void*) { return {}; }

bool JavaVm::Start(const JavaVmOptions&) {
    Log::Warning("No Java VM: this build has no Java bridge (PP_JAVA off)");
    return false;
}

bool JavaVm::Adopt(void*, void*) { return false; }
bool JavaVm::IsRunning() { return false; }
std::filesystem::path JavaVm::JarFolder() { return "java"; }
std::vector<std::filesystem::path> JavaVm::LibraryCandidates() { return {}; }

}  // namespace engine::java
