#pragma once
// The root of a UI tree drawn over the screen. A root canvas covers the window: its rectangle is
// the window size divided by the scale factor, centred on the window, and scaled by that factor,
// so world space below it is window pixels (origin lower-left, y up). The scale factor comes from
// a CanvasScaler on the same object (1 without one). Root canvases draw, and take pointer hits,
// in sortingOrder, then in the order they were first enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/PixelRect.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Copyable<Canvas> {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits the canvas to the window as it is now.
    void UpdateRect();
    // Refits every enabled root canvas (each frame before pointer events are handled).
    static void ForceUpdateCanvases();
    // Enabled root canvases, the topmost first.
    static std::vector<Canvas*> RootCanvasesTopFirst();
    // Graphics to draw, back to front: active, enabled, in the tree's order.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    unsigned long long enableOrder_ = 0;
};

}  // namespace engine
