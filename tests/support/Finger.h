#pragma once
// A player's finger in tests: a press and a release go through Input, each followed by a frame,
// as a window backend delivers them.
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace finger {

// Screen position of a rectangle's centre.
inline engine::Vector2 CentreOf(const engine::RectTransform& r) {
    const auto c = r.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}
// Of the rectangle on `t`'s object.
inline engine::Vector2 CentreOf(const engine::Transform& t) {
    return CentreOf(*t.gameObject().GetComponent<engine::RectTransform>());
}

inline void Tap(engine::FixedStepDriver& driver, engine::Vector2 at) {
    engine::Input::PressButton(at);
    driver.RunFrames(1);
    engine::Input::ReleaseButton(at);
    driver.RunFrames(1);
}

}  // namespace finger
