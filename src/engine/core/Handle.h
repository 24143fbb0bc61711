#pragma once
// Weak reference to a GameObject or Component (anything derived from Object): reads as null once
// the target has been freed, so it can be kept by tweens, timers and other long-lived holders.
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}  // NOLINT
    Handle(T& target) : id_(static_cast<const Object&>(target).id()) {}                         // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}  // NOLINT

    T* get() const {
        static_assert(std::is_base_of_v<Object, std::remove_const_t<T>>, "Handle<T> needs T derived from Object");
        return static_cast<T*>(Object::Resolve(id_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }

private:
    ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept { return std::hash<engine::ObjectId>{}(h.id()); }
};
