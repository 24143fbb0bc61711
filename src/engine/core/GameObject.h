#pragma once
// A named node of the scene tree with a Transform and components. Objects are owned by their
// parent's Transform (root objects by their scene); code outside keeps plain pointers while it
// knows the object lives, or Handle<GameObject> when it may not.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Template;

class GameObject : public Object {
public:
    // A new active object, last child of `parent` (or a root of the active scene). TTransform picks
    // the transform class, e.g. Create<RectTransform>("bg", canvas).
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "TTransform must derive from Transform");
        return CreateWith(std::move(name), std::make_unique<TTransform>(), parent);
    }
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                  bool activeSelf = true);
    // First active object with this name (or root-based path "root/child") in the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    // The scene the object lives in (the survivors' scene after DontDestroyOnLoad).
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy() was called and the object goes at the end of this frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "the transform is chosen by GameObject::Create<T>");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // T may also be an interface a component implements.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // GetComponents without the list: f(T&) for each.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) f(*t);
    }
    // Self first, then descendants depth-first in sibling order; inactive objects are skipped unless
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return ComponentCast<T>(FindInChildren(&Matches<T>, includeInactive));
    }
    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return ComponentCast<T>(FindInParent(&Matches<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> found;
        CollectInChildren(&Matches<T>, includeInactive, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(ComponentCast<T>(c));
        return out;
    }

    // Attaches an already made component (a copy from Clone(), say) and wakes it like AddComponent.
    Component& AttachComponent(std::unique_ptr<Component> component);

    size_t componentCount() const { return components_.size(); }
    // Index 0 is the transform.
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

private:
    friend class Component;
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    using Matcher = bool (*)(const Component*);
    template <class T>
    static bool Matches(const Component* c) {
        return ComponentCast<T>(c) != nullptr;
    }

    explicit GameObject(std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    Component* FindInChildren(Matcher match, bool includeInactive) const;
    Component* FindInParent(Matcher match, bool includeInactive) const;
    void CollectInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const;

    std::string name_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* ownerScene_ = nullptr;  // set only on a scene's hidden root
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
};

// Marks for destruction at the end of this frame, or at the end of the first frame at least
// `delay` seconds later. Null is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Destroys now, with OnDisable/OnDestroy. Not for an object whose code is running right now.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Copies `original` and its subtree (components through their Clone()) as the last child of
// `parent` (or a root of the active scene). Local position, rotation and scale are kept; the root
// copy is named "<name>(Clone)". Awake/OnEnable run once the whole copy exists.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// Builds a fresh tree from a template function, appended as the last child of `parent`.
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
