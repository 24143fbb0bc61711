#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/java/JavaRef.h"
#include "engine/platform/java/JavaValue.h"

namespace engine::java {

// A Java object implementing a Java interface with C++ callables, one per method name (boxed
// arguments arrive unboxed). The callables run on the Java thread that calls the method. Once
// the JavaProxy is gone, calls reaching the Java object are logged and ignored; a C++ exception
// from a callable is logged and never reaches Java. Methods without a callable are logged.
class JavaProxy {
public:
    using Method = std::function<void(const std::vector<JavaValue>& args)>;

    JavaProxy() = default;
    JavaProxy(std::string_view interfaceName, std::map<std::string, Method> methods);
    ~JavaProxy();
    JavaProxy(JavaProxy&& other) noexcept : id_(other.id_), object_(std::move(other.object_)) { other.id_ = 0; }
    JavaProxy& operator=(JavaProxy&& other) noexcept {
        if (this != &other) {
            Release();
            id_ = other.id_;
            object_ = std::move(other.object_);
            other.id_ = 0;
        }
        return *this;
    }
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    // The Java object to hand to Java; empty when it could not be made (logged).
    const JavaRef& object() const { return object_; }

private:
    void Release();

    std::int64_t id_ = 0;
    JavaRef object_;
};

}  // namespace engine::java
