// Without the Java bridge every call fails as it does while no VM runs.
#include "engine/platform/java/JavaBridge.h"

namespace engine::java {

JavaRef JavaBridge::FindClass(std::string_view) { return {}; }

JavaValue JavaBridge::CallStatic(std::string_view, std::string_view, std::string_view, const Args&) { return {}; }

JavaValue JavaBridge::Call(const JavaRef&, std::string_view, std::string_view, const Args&) { return {}; }

JavaRef JavaBridge::New(std::string_view, std::string_view, const Args&) { return {}; }

bool JavaBridge::LastCallFailed() { return true; }

}  // namespace engine::java
