#pragma once
// Pulls a full-screen panel in from the edges the device covers: the insets the platform
// reports (a notch, a home bar), or, when it reports none, the fixed insets of a tall phone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class UISafeArea : public engine::Component {
public:
    struct EdgeRect {
        bool Vertical = true;
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    // Used on a tall phone whose platform reports no insets.
    static constexpr float kTallTop = -52;
    static constexpr float kTallBottom = 34;

    EdgeRect edgeRect;
    bool matchAllMode = true;
    engine::Handle<engine::RectTransform> rect;

    void UpdateContent();
    static bool IsIPhoneX();
    static float GetScreenRatioVertical();

protected:
    void Awake() override;
};
