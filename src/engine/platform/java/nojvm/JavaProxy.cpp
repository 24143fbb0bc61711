// Without the Java bridge no Java object is made: a proxy is always empty.
#include "engine/platform/java/JavaProxy.h"

namespace engine::java {

JavaProxy::JavaProxy(std::string_view, std::map<std::string, Method>) {}

JavaProxy::~JavaProxy() { Release(); }

JavaProxy::JavaProxy(JavaProxy&& other) noexcept : id_(other.id_), object_(std::move(other.object_)) { other.id_ = 0; }

JavaProxy& JavaProxy::operator=(JavaProxy&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = other.id_;
        object_ = std::move(other.object_);
        other.id_ = 0;
    }
    return *this;
}

void JavaProxy::Release() {
    id_ = 0;
    object_ = JavaRef();
}

}  // namespace engine::java
