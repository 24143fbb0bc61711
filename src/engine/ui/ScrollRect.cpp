/*
 * Moves a content rectangle under a viewport in answer to drags, the wheel, leftover speed and a
 * spring. Limits are worked out in viewport space by comparing the content's bounds with the
 * view's, while positions and velocity are in the content's parent space, so deltas are converted
 * between the two. Drag events set the position from where the press began; LateUpdate measures
 * the speed meanwhile, then uses it for gliding or springing back once the drag ends. Moves that
 * change the position raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Lets the loops below treat both directions alike: axis 0 is x, 1 is y. This overload returns a
// reference so a component can be written.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Stretching past the end gives less and less: never more than the view's size.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    // With a view of 100, a pull of 100 past the end shows as (1 - 1 / 1.55) * 100, about 35.5.
    // The sign of the pull is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot, and land exactly once within a tenth of a unit.
    if ((target - current > 0) == (out > target) || std::fabs(out - target) < 0.1f) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    // Null when the scroll view's own transform is not a RectTransform; callers check for that.
    return RectTransform::Of(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    // Starts inside out so the first corner sets both ends. Going through world corners accounts
    // for scale and rotation, giving the upright box around the content in view space.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    const Matrix4x4 toView = v->worldToLocalMatrix();
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector2 p = toView.MultiplyPoint(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view fills it on its pivot's side.
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        const float pivot = At(c->pivot(), axis);
        // A view of 100 and content of 60 with pivot 0.25 leave 40 over: min moves down by 10 and
        // max up by 30. The bounds are then as large as the view, leaving nothing to scroll.
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        // Content from 10 to 210 in a view from 0 to 100 shows a gap of 10 at the low end, giving
        // -10. Since ContentBounds is at least as large as the view, gaps cannot open at both
        // ends.
        if (At(content.min, axis) > At(view.min, axis))
            At(offset, axis) = At(view.min, axis) - At(content.min, axis);
        else if (At(content.max, axis) < At(view.max, axis))
            At(offset, axis) = At(view.max, axis) - At(content.max, axis);
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content_) return 0;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // Nothing is hidden, so dividing would blow up; the answer is just which side the content has
    // shifted to.
    if (hidden <= 1e-4f) return At(view.min, axis) > At(content.min, axis) + 1e-4f ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // Inverse of NormalizedPosition: with view min 0, 200 hidden and value 0.25, the content's min
    // belongs at -50. The value is not clamped.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = wantedMin - At(content.min, axis);
    if (std::fabs(At(delta, axis)) < 1e-4f) return;
    const Vector2 anchored = c->anchoredPosition() + ToContentSpace(delta);
    c->SetAnchoredPosition(anchored);
    // Leftover speed would carry the content away from the position just set.
    velocity_ = {};
    onValueChanged_.Invoke(normalizedPosition());
}

Vector2 ScrollRect::ToContentSpace(Vector2 v) const {
    const RectTransform* view = viewport();
    const RectTransform* c = content_.get();
    if (!view || !c) return v;
    // Transformed as a vector, so scale and rotation count but the origins' distance does not.
    const Vector3 world = view->TransformVector(Vector3(v.x, v.y, 0));
    const Transform* parent = c->parent();
    return parent ? parent->InverseTransformVector(world).xy() : world.xy();
}

Vector2 ScrollRect::ToViewportSpace(Vector2 v) const {
    const RectTransform* view = viewport();
    const RectTransform* c = content_.get();
    if (!view || !c) return v;
    const Transform* parent = c->parent();
    const Vector3 world = parent ? parent->TransformVector(Vector3(v.x, v.y, 0)) : Vector3(v.x, v.y, 0);
    return view->InverseTransformVector(world).xy();
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the drag, wheel or spring asked for.
    if (!horizontal_) anchored.x = now.x;
    if (!vertical_) anchored.y = now.y;
    if (anchored == now) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerButton::Primary) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const RectTransform* view = viewport();
    if (e.button != PointerButton::Primary || !content_ || !view) return;
    // From the press, so the content stays under the finger through the drag threshold.
    const auto start = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.pressPosition);
    // With the view edge-on there is no start point, so the drag does not begin and OnDrag ignores
    // it.
    if (!start) return;
    pointerStart_ = *start;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* view = viewport();
    if (!dragging_ || e.button != PointerButton::Primary || !content_ || !view) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position);
    if (!local) return;
    // Measured from the start of the drag rather than the last event, so rounding does not build
    // up and the stretch is computed from the full, undamped pull.
    Vector2 position = contentStart_ + ToContentSpace(*local - pointerStart_);
    const Vector2 moved = ToViewportSpace(position - content_->anchoredPosition());
    const Vector2 offset = CalculateOffset(moved);
    if (offset != Vector2{}) {
        // Clamped takes the whole overshoot back. Elastic leaves the damped part: an offset of
        // -100 in a view of 100 gives back about -64.5, so the content rests some 35.5 past its
        // end.
        Vector2 back = offset;
        if (movement_ == MovementType::Elastic) {
            const Vector2 viewSize = ViewBounds().size();
            for (int axis = 0; axis < 2; ++axis)
                if (At(offset, axis) != 0)
                    At(back, axis) = At(offset, axis) - RubberDelta(At(offset, axis), At(viewSize, axis));
        }
        position += ToContentSpace(back);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Primary) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content_ || !isActiveAndEnabled()) return;
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};  // the wheel away from you shows what lies above
    if (horizontal_ && !vertical_) {
        // With one free axis the stronger of the two wheel directions drives it, so an ordinary
        // vertical wheel scrolls a horizontal list.
        if (std::fabs(delta.x) < std::fabs(delta.y)) delta.x = delta.y;
        delta.y = 0;
    }
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.y) < std::fabs(delta.x)) delta.y = delta.x;
        delta.x = 0;
    }
    delta = delta * sensitivity_;
    // Elastic content may go past its end here; LateUpdate springs it back.
    if (movement_ == MovementType::Clamped) delta += CalculateOffset(delta);
    SetContentPosition(content_->anchoredPosition() + ToContentSpace(delta));
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    const float dt = Time::unscaledDeltaTime();
    // A zero step would divide by zero in the speed measurement below. Unscaled time keeps
    // scrolling alive while game time is paused.
    if (!c || dt <= 0) return;
    const Vector2 offset = ToContentSpace(CalculateOffset({}));
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
                const float now = At(position, axis);
                // The offset is the distance still to go, so now plus offset is the resting place
                // at the content's edge.
                At(position, axis) = SmoothDamp(now, now + At(offset, axis), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power makes slowing independent of frame rate: at 0.135, a speed of 1000
                // falls to 135 after one second, however many frames that took.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped)
            position += ToContentSpace(CalculateOffset(ToViewportSpace(position - c->anchoredPosition())));
        SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
        const Vector2 speed = (c->anchoredPosition() - previous_) / dt;
        // Blends towards the latest speed, by a fifth at dt 0.02, so one jerky frame does not
        // decide the glide and holding still before letting go lets it fade.
        velocity_ = Vector2::LerpUnclamped(velocity_, speed, std::min(dt * 10, 1.0f));
    }
    // Also kept up to date outside drags, so the first dragged frame measures from the frame
    // before it.
    previous_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // Otherwise a drag cut off by disabling would still count as running when enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    // Passes the copied handles through the clone map so a cloned scroll view can refer to its own
    // cloned rectangles.
    content_ = map.Remap(content_);
    viewport_ = map.Remap(viewport_);
}

}  // namespace engine
