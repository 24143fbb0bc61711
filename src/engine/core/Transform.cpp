/*
 * Maintains the object tree and converts between local and world space. A transform owns its child
 * objects through children_ and points back with parent_; root objects hang under the scene's
 * hidden holder, which parent() hides. World values are derived from local ones up the parent
 * chain, and the matrix is cached until moveEpoch_ changes. Moves between parents go through
 * DetachChild and AppendChild, which hand over ownership and advance the epochs; SetParent adds
 * the checks, the world-space correction and the callbacks around them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform() { isTransform_ = true; }

// Takes the local values but neither parent nor children, so a copy starts detached.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition()),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {
    isTransform_ = true;
    isRect_ = other.isRect_;
}

Transform::~Transform() = default;

std::unique_ptr<Component> Transform::Clone() const { return std::make_unique<Transform>(*this); }

// The Scene constructor sets ownerScene_ on its hidden holder, which is how the holder is
// recognised here.
bool Transform::parentIsSceneRoot() const { return parent_ && parent_->owner_->ownerScene_ != nullptr; }

Transform* Transform::parent() const { return parentIsSceneRoot() ? nullptr : parent_; }

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself; SetParent relies on this to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)]->transform_;
}

std::vector<Transform*> Transform::GetChildren() const {
    std::vector<Transform*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c->transform_);
    return out;
}

int Transform::GetSiblingIndex() const {
    // A detached object reports 0, the same as a first child.
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    int from = GetSiblingIndex();
    // Out-of-range indexes go to the nearest end: 99 among four children becomes 3. The list holds
    // at least this object, so the upper bound is not negative.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto first = list.begin();
    // Shifts only the children between the two places. In A B C D, moving B from 1 to 3 gives A C
    // D B; moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    ++structureEpoch_;
    parent_->NotifyChildrenChanged();
}

// The order must name each child exactly once; otherwise the result is false and the children stay
// as they were.
bool Transform::SetChildOrder(const std::vector<Transform*>& order) {
    if (order.size() != children_.size()) return false;
    std::unordered_map<const Transform*, std::size_t> at;
    at.reserve(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) at.emplace(children_[i]->transform_, i);
    std::vector<std::unique_ptr<GameObject>> reordered(children_.size());
    bool moved = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto it = at.find(order[i]);
        // A taken child leaves a null slot, which exposes duplicates. For children A and B, the
        // order B, B takes B first, finds its slot empty the second time and puts it back.
        if (it == at.end() || children_[it->second] == nullptr) {
            // Not a child, or named twice: put back what was taken.
            for (std::size_t k = 0; k < i; ++k) children_[at[order[k]]] = std::move(reordered[k]);
            return false;
        }
        moved = moved || it->second != i;
        reordered[i] = std::move(children_[it->second]);
    }
    children_ = std::move(reordered);
    // An order equal to the present one succeeds without a new epoch or a callback.
    if (moved) {
        ++structureEpoch_;
        NotifyChildrenChanged();
    }
    return true;
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }

// Follows names separated by slashes, one level per part, so "Panel/Title" looks for Title under
// Panel. The first child with a matching name is taken with no going back: a second Panel is not
// searched. A slash at the end changes nothing.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name() == part) {
                next = c->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// Taps and drawing ask for the same matrices many times between two moves: each is worked out
// once per change of anything, from its parent's, as before.
Matrix4x4 Transform::localToWorldMatrix() const {
    ResolveLayout();
    // Tested after ResolveLayout, so a move counted during that call is not missed.
    if (worldEpoch_ == moveEpoch_) return world_;
    Matrix4x4 m = localMatrix();
    if (Transform* p = parent()) m = p->localToWorldMatrix() * m;
    world_ = m;
    worldEpoch_ = moveEpoch_;
    return m;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    ResolveLayout();
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    // Puts cached matrices out of date, those of descendants included.
    ++moveEpoch_;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Inverse()
    // only flips signs, which holds for unit quaternions.
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies per axis and ignores rotation: a parent scale of (2, 1, 1) and a local scale of
    // (3, 1, 1) give (6, 1, 1).
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = owner_;
    if (self->ownerScene_ || !parent_) return;
    // Going under a descendant would make the subtree own itself and cut it off from the scene.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '{}' cannot go under itself or its descendant '{}'", self->name(),
                   newParent->owner_->name());
        return;
    }
    Transform* target = newParent;
    // No new parent means a root of the object's present scene.
    if (!target) {
        Scene* scene = self->scene();
        if (!scene) return;
        target = &scene->rootTransform();
    }
    if (target == parent_) return;

    Transform* oldParent = parent_;
    // The world values depend on the old parent, so they are read before the object is detached.
    Matrix4x4 oldWorld = parent() ? parent()->localToWorldMatrix() : Matrix4x4::identity();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    target->AppendChild(oldParent->DetachChild(self));

    Transform* np = parent();
    Matrix4x4 newWorld = np ? np->localToWorldMatrix() : Matrix4x4::identity();
    // Under parents with exactly equal matrices the local values already fit, and leaving them
    // alone avoids rounding changes.
    bool sameSpace = std::equal(&oldWorld.m[0][0], &oldWorld.m[0][0] + 16, &newWorld.m[0][0]);
    if (worldPositionStays && !sameSpace) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = np ? np->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3; a parent scale of 0 gives 0
        // instead of a division by zero.
        auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }

    ++hierarchyEpoch_;
    // localScale_ was written directly, so matrices cached since the last position change must be
    // put out of date again.
    ++moveEpoch_;
    // Callbacks may destroy the object, so the handle is tested before each access to its
    // components. The index loop also copes with components being added meanwhile.
    Handle<GameObject> alive(self);
    oldParent->NotifyChildrenChanged();
    target->NotifyChildrenChanged();
    for (size_t i = 0; alive && i < self->components_.size(); ++i) {
        Component* c = self->components_[i].get();
        Lifecycle::Guard(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    }
    if (alive) Lifecycle::RefreshActive(self);
}

// Takes ownership without checking for cycles or calling back; that is left to the caller.
void Transform::AppendChild(std::unique_ptr<GameObject> child) {
    child->transform_->parent_ = this;
    children_.push_back(std::move(child));
    ++structureEpoch_;
    ++moveEpoch_;
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            // Moved out before the erase, which would otherwise free the object. The caller now
            // owns it, and dropping the result destroys it.
            std::unique_ptr<GameObject> out = std::move(*it);
            children_.erase(it);
            ++structureEpoch_;
            ++moveEpoch_;
            out->transform_->parent_ = nullptr;
            return out;
        }
    return nullptr;
}

void Transform::NotifyChildrenChanged() {
    GameObject* self = owner_;
    // The hidden scene holder and objects being destroyed get no callbacks.
    if (!self || self->ownerScene_ || self->destroying_) return;
    Handle<GameObject> alive(self);
    for (size_t i = 0; alive && i < self->components_.size(); ++i) {
        Component* c = self->components_[i].get();
        Lifecycle::Guard(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
}

}  // namespace engine
