#pragma once
// Identity of every scene object and component. Each live object owns a slot in one registry; a
// slot's generation changes when its object is freed, so an ObjectId (and Handle<T>) taken
// earlier resolves to null afterwards instead of dangling.
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;

    bool valid() const { return slot != UINT32_MAX; }
    // One number per identity; never reused by a later object.
    uint64_t key() const { return (static_cast<uint64_t>(generation) << 32) | slot; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    // A copy is a new identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }
    // The live object with this id, or nullptr once it has been freed.
    static Object* Resolve(ObjectId id);

private:
    ObjectId id_;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept { return std::hash<uint64_t>{}(id.key()); }
};
