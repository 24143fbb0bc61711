/*
 * Builds, searches and tears down the object tree. An object owns its components, the transform
 * among them, and the transform owns the child objects, so both searches and destruction follow
 * that chain. Each scene has a hidden root object that ends upward walks and gives top-level
 * objects a parent. activeInHierarchy_ is stored per object and lets searches skip whole inactive
 * branches.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go last-added first; the transform (and with it the children) goes last.
    while (!components_.empty()) {
        // Taken out of the list before it is freed, so code run by its destructor no longer finds
        // it among the components.
        std::unique_ptr<Component> c = std::move(components_.back());
        components_.pop_back();
        c.reset();
    }
}

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                                   bool activeSelf) {
    if (!transform) transform = std::make_unique<Transform>();
    Transform* p = parent ? parent : &SceneManager::GetActiveScene().rootTransform();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->activeSelf_ = activeSelf;
    object->AttachTransform(std::move(transform));
    GameObject* raw = object.get();
    p->AppendChild(std::move(object));
    GameObject* parentObject = p->owner_;
    // Needs both its own flag and an active parent: activeSelf true under an inactive parent gives
    // false.
    raw->activeInHierarchy_ = activeSelf && parentObject->activeInHierarchy_;
    // An object created under a parent already marked for destruction counts as marked too.
    raw->pendingDestroy_ = parentObject->pendingDestroy_;
    // The transform does not go through Lifecycle::Activate as other components do, so its awake
    // flag is set here.
    raw->transform_->awoken_ = raw->activeInHierarchy_;
    // Notified last, so listeners see the new child with its flags already set.
    p->NotifyChildrenChanged();
    return raw;
}

void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    transform->owner_ = this;
    transform_ = transform.get();
    // Inserted at the front because index 0 is reserved for the transform.
    components_.insert(components_.begin(), std::move(transform));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) Lifecycle::Activate(c);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

Scene* GameObject::scene() const {
    // Climbs to the topmost object; on a scene's hidden root ownerScene_ is set, while a detached
    // tree yields null.
    const GameObject* g = this;
    while (g->transform_->parent_) g = g->transform_->parent_->owner_;
    return g->ownerScene_;
}

void GameObject::SetActive(bool active) {
    // A scene's hidden root ignores the call, so it cannot switch off the whole scene.
    if (ownerScene_ || activeSelf_ == active) return;
    activeSelf_ = active;
    if (!destroying_) Lifecycle::RefreshActive(this);
}

Component* GameObject::FindInChildren(Matcher match, bool includeInactive) const {
    // One check prunes the entire branch, since nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    for (const auto& c : components_)
        if (match(c.get())) return c.get();
    for (const auto& child : transform_->children_)
        if (Component* found = child->FindInChildren(match, includeInactive)) return found;
    return nullptr;
}

Component* GameObject::FindInParent(Matcher match, bool includeInactive) const {
    // Stops before the scene's hidden root, so its components are not found.
    for (const GameObject* g = this; g && !g->ownerScene_;
         g = g->transform_->parent_ ? g->transform_->parent_->owner_ : nullptr) {
        // Skips this object but keeps climbing, because an inactive object can have active
        // ancestors.
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_)
            if (match(c.get())) return c.get();
    }
    return nullptr;
}

void GameObject::CollectInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (match(c.get())) out.push_back(c.get());
    for (const auto& child : transform_->children_) child->CollectInChildren(match, includeInactive, out);
}

namespace {
GameObject* FindActiveByName(GameObject* at, std::string_view name) {
    if (!at->activeInHierarchy()) return nullptr;
    if (at->name() == name) return at;
    for (Transform* child : at->transform().GetChildren())
        if (GameObject* found = FindActiveByName(&child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // A plain name is searched at every depth, while a path starts at a root: "ui/hud/score" picks
    // a root named "ui" and asks its transform for "hud/score".
    size_t slash = nameOrPath.find('/');
    for (Scene* s : SceneManager::LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (slash == std::string_view::npos) {
                if (GameObject* found = FindActiveByName(root, nameOrPath)) return found;
            } else if (root->name() == nameOrPath.substr(0, slash)) {
                Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
                // A missing or inactive match does not end the search; a later root of the same
                // name is tried next.
                if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace engine
