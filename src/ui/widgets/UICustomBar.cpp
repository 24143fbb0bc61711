/*
 * Turns the stored progress into a width. SetProgress alone resizes nothing; after Refresh, 0.25
 * of 400 gives 100.
 */
#include "ui/widgets/UICustomBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UICustomBar::Refresh() {
    progress_ = std::clamp(progress_, 0.0f, 1.0f);
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, progress_ * maxWidth);
}
