#pragma once
// A transform for UI: a rectangle placed relative to its parent's rectangle by anchors (fractions
// of the parent rectangle), a pivot (fraction of its own rectangle), the pivot's offset from the
// anchor point (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Sizes and
// positions are in the parent's local units; a parent that is not a RectTransform counts as a
// rectangle of size zero at its origin.
//
// The local position stays the one truth the core reads (world matrices, tweens of position).
// RectTransform writes it from the anchored position; when someone else moved it (a position
// tween, SetPosition, re-parenting with worldPositionStays) the anchored position is read back
// from it. Changing a rectangle's size re-places its children: the placing is deferred to the end
// of LateUpdate, or to the first read or write of any position before that, so several changes in
// a frame cost one pass and code never sees a position the layout has not caught up with.
#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/media/Rect.h"

namespace engine {

class RectTransform : public Copyable<RectTransform, Transform> {
public:
    RectTransform() { isRect_ = true; }
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Both anchors at once, so the rectangle changes only once.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Size along one axis, keeping the anchors (sizeDelta adjusted for their span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: (0, 0) is the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Corners in world space (screen pixels under an overlay canvas): lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Brings the local position in line with the anchored position under the current parent
    // rectangle, for this object and everything below it.
    void ForceUpdateRectTransforms();

    // The parent when it is a RectTransform, else null.
    RectTransform* parentRect() const {
        Transform* p = parent();
        return p && p->isRect_ ? static_cast<RectTransform*>(p) : nullptr;
    }
    // The transform as a RectTransform, or null.
    static RectTransform* Of(Transform* t) { return t && t->isRect_ ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect_ ? static_cast<const RectTransform*>(t) : nullptr;
    }

protected:
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    // The parent rectangle's anchor point for this rectangle, in the parent's local space.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    Vector2 ParentMin() const;
    bool LocalIsOurs() const { return storedLocalPosition() == written_; }
    // Writes the local position from anchored_.
    void Place();
    // Takes anchored_ from a local position someone else wrote.
    void Adopt();
    // Runs a change of anchors, pivot or size: the whole subtree keeps its anchored positions.
    template <class Fn>
    void Reshape(Fn change);
    void AdoptTree();
    void PlaceTree();
    // Adopts foreign positions now and places the subtree at the next ResolveLayout.
    void DeferPlaceTree();
    static void PlacePending();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchored_;
    // The local position last written here; anything else means someone moved the transform.
    // A fresh rectangle sits at anchored position zero.
    Vector3 written_;
    // A pointer that a copy does not inherit: the copy has its own parent.
    template <class T>
    struct NotCopied {
        T* value = nullptr;
        NotCopied() = default;
        NotCopied(const NotCopied&) {}
        NotCopied& operator=(const NotCopied&) {
            value = nullptr;
            return *this;
        }
    };
    // The parent this rectangle was last placed under.
    NotCopied<const Transform> placedUnder_;
    // In the pending list; no position in the subtree was written since (writes resolve first).
    struct PendingFlag {
        bool value = false;
        PendingFlag() = default;
        PendingFlag(const PendingFlag&) {}
        PendingFlag& operator=(const PendingFlag&) {
            value = false;
            return *this;
        }
    };
    PendingFlag pending_;
};

}  // namespace engine
