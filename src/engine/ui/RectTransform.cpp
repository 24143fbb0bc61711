#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

// Rectangles whose subtrees wait to be placed, in the order they changed. Main thread only.
std::vector<Handle<Component>>& Pending() {
    static std::vector<Handle<Component>>& list = *new std::vector<Handle<Component>>;
    return list;
}

}  // namespace

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vector2{};
}

Vector2 RectTransform::ParentMin() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Rect r = p->rect();
    return {r.x, r.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Vector2 span = anchorMax_ - anchorMin_;
    const Vector2 at = anchorMin_ + Vector2::Scale(span, pivot_);
    return ParentMin() + Vector2::Scale(ParentSize(), at);
}

Vector2 RectTransform::anchoredPosition() const {
    if (LocalIsOurs()) return anchored_;
    return storedLocalPosition().xy() - AnchorReference();
}

// Writes only this transform's own position, from rectangle fields, never from other positions:
// placing in any order, or twice, gives the same result.
void RectTransform::Place() {
    const Vector2 p = AnchorReference() + anchored_;
    written_ = Vector3(p.x, p.y, storedLocalPosition().z);
    StoreLocalPosition(written_);
    placedUnder_.value = parent();
}

void RectTransform::Adopt() {
    anchored_ = storedLocalPosition().xy() - AnchorReference();
    written_ = storedLocalPosition();
}

void RectTransform::AdoptTree() {
    if (!LocalIsOurs()) Adopt();
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* r = Of(GetChild(i))) r->AdoptTree();
}

void RectTransform::PlaceTree() {
    Place();
    pending_.value = false;
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* r = Of(GetChild(i))) r->PlaceTree();
}

void RectTransform::PlacePending() {
    layoutResolver_ = nullptr;
    // Placing reads no position, so nothing is added to the list while it runs.
    std::vector<Handle<Component>> list = std::move(Pending());
    Pending().clear();
    for (const Handle<Component>& h : list)
        if (auto* r = static_cast<RectTransform*>(h.get()); r && r->pending_.value) r->PlaceTree();
}

// Positions are written only after resolving, so a pending subtree holds no foreign position
// and needs no adopting.
void RectTransform::DeferPlaceTree() {
    if (pending_.value) return;
    AdoptTree();
    pending_.value = true;
    Pending().emplace_back(this);
    layoutResolver_ = &PlacePending;
}

template <class Fn>
void RectTransform::Reshape(Fn change) {
    DeferPlaceTree();
    change();
}

void RectTransform::ForceUpdateRectTransforms() {
    ResolveLayout();
    AdoptTree();
    PlaceTree();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Reshape([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Reshape([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Reshape([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchored_ = v;
    Place();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moving one corner changes the size by the move and shifts the pivot by its share of it.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 move = v - offsetMin();
    if (move == Vector2{}) return;
    Reshape([&] {
        sizeDelta_ -= move;
        anchored_ += Vector2::Scale(move, Vector2::one() - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 move = v - offsetMax();
    if (move == Vector2{}) return;
    Reshape([&] {
        sizeDelta_ += move;
        anchored_ += Vector2::Scale(move, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 d = sizeDelta_;
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        d.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

Vector2 RectTransform::size() const {
    // Equal anchors span nothing of the parent: no need to ask the parents for their sizes.
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

// Kept local values mean kept anchored values, placed under the new parent; a transform moved to
// keep its world position keeps it.
void RectTransform::OnTransformParentChanged() { DeferPlaceTree(); }

// An object made under a parent (a new one, or a copy) is appended as the last child and placed
// only here; one moved in by SetParent places itself. Removing or reordering children changes no
// rectangle, so only a last child not yet placed under this parent is laid out.
void RectTransform::OnTransformChildrenChanged() {
    if (childCount() == 0) return;
    RectTransform* last = Of(GetChild(childCount() - 1));
    if (last && last->placedUnder_.value != this) last->DeferPlaceTree();
}

}  // namespace engine
