// Without the Java bridge no Java object is made: a proxy is always empty.
#include "engine/platform/java/JavaProxy.h"

namespace engine::java {

JavaProxy::JavaProxy(std::string_view, std::map<std::string, Method>) {}

JavaProxy::~JavaProxy() { Release(); }

void JavaProxy::Release() {
    id_ = 0;
    object_ = JavaRef();
}

}  // namespace engine::java
