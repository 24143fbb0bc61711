#pragma once
// A fill bar with separate colours for a rise and a fall, and a background that pulses while the
// amount is in the danger range.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class UIProgressAmount : public engine::Component {
public:
    engine::Handle<engine::Image> imageBg;
    engine::Handle<engine::Image> imageBottom;
    engine::Handle<engine::Image> imageTop;
    engine::Color colorBg{0.2f, 0.2f, 0.2f, 1};
    engine::Color colorHeal{0.3f, 0.85f, 0.35f, 1};
    engine::Color colorDanger{0.9f, 0.15f, 0.15f, 1};
    engine::Color colorReduce{1.0f, 0.45f, 0.2f, 1};
    engine::Color colorIncrease{1.0f, 1.0f, 0.6f, 1};
    float dangerRange = 0.2f;
    float progress = 1;  // the target, set by the owner

    float shownProgress() const { return _progress; }
    void UpdateBarState();
    void CheckLessHpFade();

protected:
    void Start() override;
    void Update() override;

private:
    float _progress = 1;
    float _dangerFadeTime = 0;
};
