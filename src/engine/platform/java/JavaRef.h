#pragma once

#include <memory>

namespace engine::java {

// A Java object kept across calls: a global reference, released when the last copy goes.
// Empty stands for Java's null.
class JavaRef {
public:
    JavaRef() = default;
    // Takes a new global reference to `object` (a jobject); null gives an empty ref.
    static JavaRef NewGlobal(void* object);

    // The jobject, valid while this ref lives; null when empty.
    void* get() const { return ref_.get(); }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    explicit JavaRef(std::shared_ptr<void> ref) : ref_(std::move(ref)) {}

    std::shared_ptr<void> ref_;
};

}  // namespace engine::java
