#pragma once
// Base of every behaviour attached to a GameObject. Lifecycle, in this order:
//   Awake      once, when the object is first active in the hierarchy (at AddComponent if it is)
//   OnEnable   each time the component becomes enabled and its object active in the hierarchy
//   Start      once, before its first Update (the next frame's Update phase for objects made now)
//   Update / LateUpdate  every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active (also right before destruction)
//   OnDestroy  once, when freed, if Awake ran
// Coroutines and delayed calls belong to the component: coroutines end when its object is
// deactivated or destroyed; delayed calls keep waiting while inactive and end on destruction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/flow/Coroutine.h"
#include "engine/flow/Task.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();
    InvokeHandle Invoke(std::function<void()> fn, float seconds);
    InvokeHandle InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke(InvokeHandle invoke);
    void CancelInvoke();
    bool IsInvoking() const;

    // Copy support for Instantiate(GameObject&): return a copy of this component's settings, or
    // nullptr if it cannot be copied (it is then left out, with a warning). Derive from
    // Copyable<Self> to get this from the copy constructor.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on each copy once the whole tree is copied: point references into the original tree
    // at their copies (map.Remap(ptr)).
    virtual void RemapReferences(const CloneMap& map) {}

protected:
    Component() = default;
    // Copies settings only: the copy is unattached, not awake, without coroutines.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only for a class without its own: the component then leaves that per-frame list.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class Scheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool isTransform_ = false;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    // Per phase (Update, LateUpdate): the place in the per-frame list, and whether the class has
    // been seen to have no call of its own there.
    int frameIndex_[2] = {-1, -1};
    bool noFrameCall_[2] = {false, false};
    int tasks_ = 0;
    int invokes_ = 0;
};

// Clone() through the copy constructor: class Tile : public Copyable<Tile> { ... };
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

// The templates above are defined with GameObject.
#include "engine/core/GameObject.h"
