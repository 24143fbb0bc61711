/*
 * Hands each object a slot and generation in a shared registry and resolves such ids back to
 * pointers. Freed slots are reused, and the generation tells the old owner from the new one. The
 * registry has no lock of its own.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
};

// Never destroyed: objects may still be freed while statics are torn down at exit.
Registry& Reg() {
    static Registry& r = *new Registry;
    return r;
}

ObjectId Register(Object* o) {
    Registry& r = Reg();
    uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.entries.size());
        r.entries.emplace_back();
    }
    r.entries[slot].object = o;
    return {slot, r.entries[slot].generation};
}
}  // namespace

Object::Object() : id_(Register(this)) {}

Object::Object(const Object&) : id_(Register(this)) {}

Object::~Object() {
    Registry& r = Reg();
    Entry& e = r.entries[id_.slot];
    e.object = nullptr;
    // An id {3, 1} stops resolving once slot 3 moves to generation 2, even after the slot is taken
    // again.
    ++e.generation;
    // On wrap-around 0 is skipped, since it is the generation of a default ObjectId.
    if (e.generation == 0) e.generation = 1;
    r.freeSlots.push_back(id_.slot);
}

Object* Object::Resolve(ObjectId id) {
    if (!id.valid()) return nullptr;
    Registry& r = Reg();
    if (id.slot >= r.entries.size()) return nullptr;
    const Entry& e = r.entries[id.slot];
    return e.generation == id.generation ? e.object : nullptr;
}

}  // namespace engine
