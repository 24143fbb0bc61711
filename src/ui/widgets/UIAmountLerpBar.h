#pragma once
// A fill bar whose change trails behind: a loss shows at once on the front bar with a
// damage-coloured tail shrinking after it; a gain shows as a heal-coloured bar the front grows into.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UIAmountLerpBar : public engine::Component {
public:
    engine::Handle<engine::Image> mBgBar;
    engine::Handle<engine::Image> mColorBar1;  // the trailing bar
    engine::Handle<engine::Image> mColorBar2;  // the front bar
    engine::Color damageColor{0.9f, 0.2f, 0.2f, 1};
    engine::Color healColor{0.3f, 0.9f, 0.3f, 1};
    engine::Color baseColor = engine::Color::white();
    bool startFillAnimate = false;
    float progress = 1;  // the target, set by the owner
    float lerpSpeed = 2;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    float shownProgress() const { return _progress; }
    void ForceSetProgress(float value);

protected:
    void Awake() override;
    void Update() override;

private:
    float _progress = 1;
};
