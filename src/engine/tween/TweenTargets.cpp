/*
 * Builds tween targets for scene objects and components, whose liveness checks capture a handle
 * instead of the object itself.
 */
#include "engine/tween/TweenTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

TweenTarget TweenTargets::Of(const GameObject& object) {
    Handle<const GameObject> h(object);
    return TweenTarget{Key(&object), [h] {
                           const GameObject* o = h.get();
                           return o != nullptr && !o->IsPendingDestroy();
                       }};
}

TweenTarget TweenTargets::Of(const Component& component) {
    Handle<const Component> h(component);
    return TweenTarget{Key(&component), [h] {
                           const Component* c = h.get();
                           // The destroy mark is read from the owning game object.
                           return c != nullptr && !c->gameObject().IsPendingDestroy();
                       }};
}

const void* TweenTargets::Key(const Object* object) {
    // The cast yields the address of the complete object, so pointers to different bases give one
    // key.
    return object != nullptr ? dynamic_cast<const void*>(object) : nullptr;
}

}  // namespace engine
