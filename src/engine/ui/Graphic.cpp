/*
 * Gives drawable components their shared behaviour: construction, copying and destruction each
 * tell the raycast code that its targets changed, while the hit test and the default mesh both
 * come from the object's rectangle and do nothing without one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

Graphic::Graphic() { UiRaycast::MarkTargetsChanged(); }

Graphic::Graphic(const Graphic& other)
    : Component(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_) {
    UiRaycast::MarkTargetsChanged();
}

Graphic::~Graphic() { UiRaycast::MarkTargetsChanged(); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(&transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    // Group alphas scale only the alpha: a colour alpha of 0.5, a tint alpha of 1 and a group
    // alpha of 0.5 give 0.25.
    c.a *= CanvasGroup::AlphaAt(transform());
    return c;
}

bool Graphic::Raycast(Vector2 screen) const {
    const RectTransform* r = rectTransform();
    return r && RectTransformUtility::RectangleContainsScreenPoint(*r, screen);
}

UIMesh Graphic::BuildMesh() const {
    const RectTransform* r = rectTransform();
    if (!r) return {};
    return ImageGeometry::Simple(r->rect(), ImageGeometry::kWholeTexture);
}

}  // namespace engine
