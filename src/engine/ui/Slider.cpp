/*
 * Keeps a number in a range and mirrors it in the anchors of a fill and a handle. FollowPointer
 * turns a pointer position into a 0..1 fraction, which passes through SetNormalizedValue and
 * SetValue to Set; there it is cleaned, stored and shown before listeners are told. Changes to the
 * range or rounding send the current value down the same path, so they can fire onValueChanged
 * too.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The ends are sorted first, so min_ may lie above max_. NaN becomes the lower end; kept, it would
// never compare equal to value_ in Set. With whole_, halves round away from zero: 2.5 gives 3.
float Slider::Clean(float v) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // An unchanged value still updates the visuals, because a new range moves it: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(n))); }

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    SetValue(value_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    // Replaces just the coordinate along the slider, so the anchors across it keep their values.
    auto along = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fill_.get()) {
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            const float from = reversed() ? 1 - n : 0, to = reversed() ? 1 : n;
            fill->SetAnchors(along(fill->anchorMin(), from), along(fill->anchorMax(), to));
        }
    }
    if (RectTransform* handle = handle_.get()) {
        const float at = reversed() ? 1 - n : n;
        handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handle_.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fill_.get()) track = f->parentRect();
    if (!track) track = rectTransform();
    if (!track) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position);
    if (!local) return;
    const Rect r = track->rect();
    const float length = vertical() ? r.height : r.width;
    if (length <= 0) return;
    // With RightToLeft, xMin -100 and width 200, a local x of 50 gives 150 / 200 = 0.75, flipped
    // to 0.25, which is 2.5 in a range of 0..10. Positions beyond the ends are clamped in
    // SetNormalizedValue.
    float n = vertical() ? (local->y - r.yMin()) / length : (local->x - r.xMin()) / length;
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Primary && IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Primary && isActiveAndEnabled() && IsInteractable()) FollowPointer(e);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fill_ = map.Remap(fill_);
    handle_ = map.Remap(handle_);
}

}  // namespace engine
