#pragma once

#include "engine/tween/TweenTarget.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Tween targets for scene objects and components: keyed by the object's whole-object address
// (the key Kill and SetId use), alive while a weak handle resolves and the object is not waiting
// for its end-of-frame destruction.
class TweenTargets {
public:
    static TweenTarget Of(const GameObject& object);
    static TweenTarget Of(const Component& component);
    // The key of an object for Kill and IsTweening; null stays null.
    static const void* Key(const Object* object);
};

}  // namespace engine
