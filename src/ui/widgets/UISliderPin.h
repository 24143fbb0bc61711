#pragma once
// A marker kept at the moving end of a slider's fill.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Slider;
}

class UISliderPin : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;

protected:
    void LateUpdate() override;
};
