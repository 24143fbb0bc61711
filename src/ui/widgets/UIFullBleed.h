#pragma once
// Spreads a picture over the whole screen from inside a UISafeArea panel: a window's dimming
// backdrop or a screen's background reaches under the notch and the home bar while the
// window's parts keep to the safe area. The object sits stretched over its parent, and the
// parents up to the panel are stretched too.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISafeArea;

class UIFullBleed : public engine::Component {
public:
    // Off: the top edge stays where the template put it (below a bar that covers the top).
    bool spreadTop = true;

protected:
    void OnEnable() override { Spread(); }
    void LateUpdate() override { Spread(); }

private:
    void Spread();
    engine::Handle<UISafeArea> area_;
};
