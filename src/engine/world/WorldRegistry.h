#pragma once
// The enabled components of one kind, in the order they were enabled, so per-frame drawing and
// ray tests need no walk over every scene object.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class WorldRegistry {
public:
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
