/*
 * Publishes itself as Instance and picks the canvas matching once, at Awake.
 */
#include "ui/widgets/UICanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

float UICanvasFit::GetScreenRatioVertical() {
    const PixelSize s = Platform::Current().ScreenSize();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 0.0f;
}

void UICanvasFit::Awake() {
    Instance = this;
    canvasScaler = GetComponent<CanvasScaler>();
    // 1536 x 2048 gives 0.75 and matches the height; 1080 x 1920 gives 0.5625 and is left alone.
    if (GetScreenRatioVertical() >= 0.7f) {
        if (CanvasScaler* s = canvasScaler.get()) s->SetMatchWidthOrHeight(1);
        isMatchedHeightFull = true;
    }
}

void UICanvasFit::OnDestroy() {
    // Leaves Instance alone if a newer component has replaced this one.
    if (Instance == this) Instance = nullptr;
}
