#include "ui/widgets/UISliderPin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UISliderPin::LateUpdate() {
    Slider* s = slider.get();
    RectTransform* fill = s ? s->fillRect() : nullptr;
    if (fill == nullptr) return;
    // The fill's edges in world space, so a scaled canvas puts the pin on the edge too.
    const auto c = fill->GetWorldCorners();
    Vector3 p = transform().position();
    switch (s->direction()) {
        case Slider::Direction::LeftToRight: p.x = c[2].x; break;
        case Slider::Direction::RightToLeft: p.x = c[0].x; break;
        case Slider::Direction::BottomToTop: p.y = c[2].y; break;
        case Slider::Direction::TopToBottom: p.y = c[0].y; break;
    }
    transform().SetPosition(p);
}
