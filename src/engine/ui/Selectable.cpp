/*
 * Picks one of three colours from the widget's state and puts it on the target graphic. Setters
 * and pointer events change the state and call RefreshTint at once, while LateUpdate compares
 * epochs to catch changes in the groups or hierarchy above. New state that affects the colour
 * needs its own RefreshTint call, since LateUpdate does not look at it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

// The old graphic goes back to white before the handle moves on, or it would keep its last tint.
// Null counts as a choice too: targetChosen_ then stops RefreshTint from picking the object's own
// graphic.
void Selectable::SetTargetGraphic(Graphic* g) {
    if (Graphic* old = target_.get(); old && old != g) old->SetTint(Color::white());
    target_ = g;
    targetChosen_ = true;
    RefreshTint();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    // RefreshTint leaves the graphic alone under None, so the tint has to come off here.
    if (t == Transition::None)
        if (Graphic* g = target_.get()) g->SetTint(Color::white());
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    RefreshTint();
}

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(&transform()); }

void Selectable::Awake() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Primary || !IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked, so a release ends the press even if the widget was switched
    // off while held.
    if (e.button != PointerButton::Primary) return;
    pressed_ = false;
    RefreshTint();
}

void Selectable::RemapReferences(const CloneMap& map) { target_ = map.Remap(target_); }

namespace {

// Both counters only grow, so their sum changes whenever either does.
std::uint64_t TintEpoch() { return CanvasGroup::InteractableEpoch() + Transform::HierarchyEpoch(); }

}  // namespace

void Selectable::LateUpdate() {
    // The own state's changes refresh at once; only the groups above are looked at here.
    if (tintEpoch_ == TintEpoch() && (target_ || targetChosen_)) return;
    RefreshTint();
}

void Selectable::RefreshTint() {
    tintEpoch_ = TintEpoch();
    if (!targetChosen_ && !target_) target_ = GetComponent<Graphic>();
    Graphic* g = target_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    g->SetTint(!IsInteractable() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine
