/*
 * Compares screen size, safe rectangle and canvas scale with the last snapshot every late update,
 * and recomputes the insets only when one differs. Awake does the first pass. The result goes into
 * edgeRect and, when there is a rectangle, onto its offsets.
 */
#include "ui/widgets/UISafeArea.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

float UISafeArea::GetScreenRatioVertical() {
    const PixelSize s = Platform::Current().ScreenSize();
    // A screen without height gives 0, which IsIPhoneX counts as tall.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 0.0f;
}

bool UISafeArea::IsIPhoneX() {
    static const std::array<std::string, 5> models = {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                                      "iPhone11,6"};
    // Shape alone decides here: 1125 x 2436 gives about 0.46. The model list matters only for
    // wider ratios.
    if (GetScreenRatioVertical() <= 0.5f) return true;
    const std::string model = Platform::Current().DeviceModel();
    return std::find(models.begin(), models.end(), model) != models.end();
}

void UISafeArea::Awake() {
    if (!rect) rect = GetComponent<RectTransform>();
    UpdateContent();
}

UISafeArea::Seen UISafeArea::Now() const {
    const Platform& p = Platform::Current();
    const Canvas* c = GetComponentInParent<Canvas>();
    // UpdateContent divides by this, so a missing or zero scale becomes 1.
    const float scale =
        c && c->rootCanvas() && c->rootCanvas()->scaleFactor() > 0 ? c->rootCanvas()->scaleFactor() : 1.0f;
    return {p.ScreenSize(), p.SafeArea(), scale};
}

void UISafeArea::LateUpdate() {
    if (!(Now() == seen_)) UpdateContent();
}

void UISafeArea::UpdateContent() {
    edgeRect.left = edgeRect.right = edgeRect.top = edgeRect.bottom = 0;
    seen_ = Now();
    const PixelSize screen = seen_.screen;
    const PixelRect safe = seen_.safe;
    const int insetLeft = std::max(0, safe.x), insetBottom = std::max(0, safe.y);
    const int insetRight = std::max(0, screen.width - (safe.x + safe.width));
    // Height 2436 with safe y 102 and safe height 2202 leaves 132 pixels on top, stored as -44 at
    // scale 3.
    const int insetTop = std::max(0, screen.height - (safe.y + safe.height));
    if (insetLeft + insetBottom + insetRight + insetTop > 0) {
        // Window pixels to canvas units.
        const float scale = seen_.scale;
        edgeRect.left = insetLeft / scale;
        edgeRect.right = -insetRight / scale;
        edgeRect.top = -insetTop / scale;
        edgeRect.bottom = insetBottom / scale;
    } else if (IsIPhoneX()) {
        // Already in canvas units, so not divided by the scale.
        edgeRect.top = kTallTop;
        edgeRect.bottom = kTallBottom;
    }
    if (RectTransform* r = rect.get()) {
        r->SetOffsetMin({edgeRect.left, edgeRect.bottom});
        r->SetOffsetMax({edgeRect.right, edgeRect.top});
    }
}
