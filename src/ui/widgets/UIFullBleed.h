#pragma once
// Spreads a picture from inside a UISafeArea panel out over the edges the device covers: a
// window's dimming backdrop or a screen's background reaches under the notch and the home bar,
// and a bar along the top reaches up under the notch, while the window's parts keep to the safe
// area. The edges spread are moved out by the panel's insets from where the template put them;
// the parents up to the panel are stretched over it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

class UISafeArea;

class UIFullBleed : public engine::Component {
public:
    bool spreadTop = true;
    bool spreadBottom = true;
    bool spreadSides = true;

protected:
    void OnEnable() override { Spread(); }
    void LateUpdate() override { Spread(); }

private:
    void Spread();
    engine::Handle<UISafeArea> area_;
    bool based_ = false;
    engine::Vector2 baseMin_, baseMax_;  // the template's offsets
};
