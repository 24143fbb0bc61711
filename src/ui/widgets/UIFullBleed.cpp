#include "ui/widgets/UIFullBleed.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UISafeArea.h"

using namespace engine;

void UIFullBleed::Spread() {
    if (!area_) {
        Transform* parent = transform().parent();
        area_ = parent ? parent->gameObject().GetComponentInParent<UISafeArea>(true) : nullptr;
    }
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const UISafeArea* area = area_.get();
    if (!rect || !area) return;
    const UISafeArea::EdgeRect& e = area->edgeRect;
    const Vector2 min{-e.left, -e.bottom}, max{-e.right, spreadTop ? -e.top : rect->offsetMax().y};
    if (rect->offsetMin() == min && rect->offsetMax() == max) return;
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}
