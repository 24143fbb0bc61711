#pragma once
// Original -> copy for everything Instantiate(GameObject&) copied (objects, transforms,
// components). References to things outside the copied tree are returned unchanged.
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Remap(const Handle<T>& original) const {
        return Handle<T>(Remap(original.get()));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
