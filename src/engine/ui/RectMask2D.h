#pragma once
// Clips what lies below it to its rectangle: pointer hits outside it pass over its subtree, and a
// renderer cuts the drawing there (a scroll view's viewport, say).
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

class RectMask2D : public Copyable<RectMask2D> {
public:
    RectTransform* rectTransform() const;
    bool Contains(Vector2 screen) const;
};

}  // namespace engine
