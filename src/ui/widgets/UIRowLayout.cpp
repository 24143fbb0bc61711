#include "ui/widgets/UIRowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UIRowLayout::Arrange() {
    std::vector<RectTransform*> row;
    float width = 0;
    for (Transform* child : transform().GetChildren()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect == nullptr || !child->gameObject().activeSelf()) continue;
        // A row inside the row takes its own width first.
        if (auto* inner = child->gameObject().GetComponent<UIRowLayout>(); inner && inner->fitWidth) inner->Arrange();
        width += rect->size().x;
        row.push_back(rect);
    }
    if (!row.empty()) width += spacing * static_cast<float>(row.size() - 1);
    _width = width;
    auto* own = GetComponent<RectTransform>();
    if (fitWidth && own) own->SetSizeDelta({width, own->sizeDelta().y});
    // From the centre of the own rectangle, whatever the children's anchors and pivots.
    const float ownWidth = own ? own->size().x : 0;
    float left = -width / 2;
    for (RectTransform* rect : row) {
        const float anchorX = (rect->anchorMin().x + rect->anchorMax().x) / 2;
        Vector2 at = rect->anchoredPosition();
        at.x = left + rect->size().x * rect->pivot().x - (anchorX - 0.5f) * ownWidth;
        rect->SetAnchoredPosition(at);
        left += rect->size().x + spacing;
    }
}
