/*
 * Rebuilds the offsets on enable and every late update from the remembered base and the panel's
 * current insets, so repeated calls do not add up.
 */
#include "ui/widgets/UIFullBleed.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UISafeArea.h"

using namespace engine;

void UIFullBleed::Spread() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    // Read once, before the first move; a later read would include insets already added.
    if (!based_) {
        baseMin_ = rect->offsetMin(), baseMax_ = rect->offsetMax();
        based_ = true;
    }
    if (!area_) {
        Transform* parent = transform().parent();
        area_ = parent ? parent->gameObject().GetComponentInParent<UISafeArea>(true) : nullptr;
    }
    const UISafeArea* area = area_.get();
    if (!area) return;
    // The insets: left and bottom positive, right and top negative.
    const UISafeArea::EdgeRect& e = area->edgeRect;
    const Vector2 min{baseMin_.x - (spreadSides ? e.left : 0), baseMin_.y - (spreadBottom ? e.bottom : 0)};
    // A top inset of -52 is subtracted, which lifts the top edge by 52.
    const Vector2 max{baseMax_.x - (spreadSides ? e.right : 0), baseMax_.y - (spreadTop ? e.top : 0)};
    if (rect->offsetMin() == min && rect->offsetMax() == max) return;
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}
