#pragma once
// Position, rotation and scale of a GameObject and its place in the tree. Owns the child objects
// in sibling order, which is also the drawing order.
//
// Rotation is kept as local Euler degrees exactly as set (a tween from 0 to 720 reads back 720);
// setting a quaternion or a world rotation stores its Euler angles in [0, 360).
//
// UI rect transforms: RectTransform derives from Transform and is chosen when the object is made,
// GameObject::Create<RectTransform>("bg", parent); every object has exactly one transform, found by
// transform() or GetComponent<RectTransform>(). Subclasses that keep extra state override Clone()
// (Copyable<RectTransform, Transform>) and may react to OnTransformParentChanged().
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;
    std::unique_ptr<Component> Clone() const override;

    // Null for an object at the root of its scene.
    Transform* parent() const;
    // Null parent moves the object to the root of its scene. worldPositionStays keeps the world
    // position, rotation and scale; otherwise the local values are kept. Appends as last sibling.
    // Refuses (with an error) to parent an object under itself or its own descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Grows by one whenever any object changes parent: what depends on ancestors is stale.
    static std::uint64_t HierarchyEpoch() { return hierarchyEpoch_; }
    // Grows whenever a child is added, removed or reordered anywhere: tree order is stale.
    static std::uint64_t StructureEpoch() { return structureEpoch_; }
    Transform* root() const;
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    // Copy, safe to keep while the tree changes.
    std::vector<Transform*> GetChildren() const;
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Puts the children in the order given, in one pass (SetSiblingIndex for each would scan and
    // shift the list once per child). False, and nothing changed, unless `order` holds each
    // child exactly once.
    bool SetChildOrder(const std::vector<Transform*>& order);
    // Child by name, or descendant by a path of names such as "bg/free"; includes inactive ones.
    Transform* Find(std::string_view path) const;

    Vector3 localPosition() const {
        ResolveLayout();
        return localPosition_;
    }
    void SetLocalPosition(Vector3 p) {
        ResolveLayout();
        localPosition_ = p;
        ++moveEpoch_;
    }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) {
        localEuler_ = degrees;
        ++moveEpoch_;
    }
    Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
    void SetLocalRotation(Quaternion q) {
        localEuler_ = q.eulerAngles();
        ++moveEpoch_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        ++moveEpoch_;
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 worldDegrees) { SetRotation(Quaternion::Euler(worldDegrees)); }
    // Exact without shear; an approximation under rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation(), localScale_); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return worldToLocalMatrix().MultiplyVector(world); }

    // Places every rectangle whose layout is pending. Positions are read and written through here,
    // so a deferred layout is never seen half done; the frame also runs it after LateUpdate.
    static void ResolveLayout() {
        if (layoutResolver_) layoutResolver_();
    }

protected:
    // Set by a layout that deferred placing rectangles; cleared before it runs.
    static inline void (*layoutResolver_)() = nullptr;
    // The local position as stored, for the layout itself while it places rectangles.
    Vector3 storedLocalPosition() const { return localPosition_; }
    void StoreLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++moveEpoch_;
    }
    // Set by RectTransform, so finding one needs no cast.
    bool isRect_ = false;

private:
    friend class GameObject;
    static inline std::uint64_t hierarchyEpoch_ = 0;
    static inline std::uint64_t structureEpoch_ = 0;
    // Grows on every change of any local position, rotation, scale or parent: a world matrix
    // worked out under the same count is still right.
    static inline std::uint64_t moveEpoch_ = 1;
    friend class RectTransform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    bool parentIsSceneRoot() const;
    void AppendChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void NotifyChildrenChanged();

    Transform* parent_ = nullptr;  // the scene's hidden root for root objects
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    // localToWorldMatrix() as of moveEpoch_ == worldEpoch_ (a copy starts without one).
    mutable Matrix4x4 world_;
    mutable std::uint64_t worldEpoch_ = 0;
};

}  // namespace engine
