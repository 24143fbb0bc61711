#pragma once
// dynamic_cast<T*> for components, remembered per dynamic type. Component lookups run for every
// picture of every frame, and a cast that misses walks the class tree and compares type names.
// A class's answer (no, or where its T part lies) never changes, so each thread keeps it per T
// in a slot per class.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    struct Seen {
        const std::type_info* type;
        std::ptrdiff_t offset;  // of the T part; kNot when the class is no T
    };
    constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::size_t kSlots = 64;  // a slot per class, by its type's address
    thread_local Seen seen[kSlots];
    const std::type_info* type = &typeid(*c);
    Seen& s = seen[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    if (s.type == type) return s.offset == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset);
    T* t = dynamic_cast<T*>(c);
    s = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot};
    return t;
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
