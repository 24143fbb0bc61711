#pragma once
// Pulls a full-screen panel in from the edges the device covers: the insets the platform
// reports (a notch, a home bar), or, when it reports none, the fixed insets of a tall phone.
// It follows the screen: a new shape or new insets (a resized window, a turned phone) pull it in
// anew.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/PixelRect.h"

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
    void LateUpdate() override;

private:
    struct Seen {
        engine::PixelSize screen;
        engine::PixelRect safe;
        float scale = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen Now() const;
    Seen seen_;
};
