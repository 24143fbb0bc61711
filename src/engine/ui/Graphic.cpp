#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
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
