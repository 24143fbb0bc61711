#pragma once
// On wide screens (width / height of 0.7 or more) the canvas matches the height, so the tall
// layout is not cut at the top and bottom.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasScaler;
}

class UICanvasFit : public engine::Component {
public:
    static inline UICanvasFit* Instance = nullptr;

    engine::Handle<engine::CanvasScaler> canvasScaler;
    bool isMatchedHeightFull = false;

    static float GetScreenRatioVertical();

protected:
    void Awake() override;
    void OnDestroy() override;
};
