/*
 * Tests screen points against the mask's rectangle; without a RectTransform every point counts as
 * inside, so such a mask excludes nothing.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return RectTransform::Of(&transform()); }

bool RectMask2D::Contains(Vector2 screen) const {
    const RectTransform* r = rectTransform();
    return !r || RectTransformUtility::RectangleContainsScreenPoint(*r, screen);
}

}  // namespace engine
