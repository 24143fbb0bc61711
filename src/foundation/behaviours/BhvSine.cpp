/*
 * Applies an offset, handed in as v, to one channel of the transform chosen by `movement`. Init
 * records the channel's present value as the base, and UpdateFromPhase writes base plus offset.
 * Channel and SetChannel are the matching read and write, so a new movement needs a case in both.
 * For position and angle channels the base also follows changes made from elsewhere.
 */
#include "foundation/behaviours/BhvSine.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvSine::SetMovement(Movement m) {
    movement = m;
    // The base belongs to the old channel, so it must be taken again from the new one.
    Init();
}

float BhvSine::Channel() const {
    const engine::Transform& t = transform();
    switch (movement) {
        case Movement::horizontal: return t.localPosition().x;
        case Movement::vertical: return t.localPosition().y;
        case Movement::depth: return t.localPosition().z;
        // Uniform scale is represented by x alone; SetChannel then writes that value to all three
        // axes, so unequal scales become equal.
        case Movement::scale:
        case Movement::scaleX: return t.localScale().x;
        case Movement::scaleY: return t.localScale().y;
        case Movement::scaleZ: return t.localScale().z;
        case Movement::eulerX: return t.localEulerAngles().x;
        case Movement::eulerY: return t.localEulerAngles().y;
        case Movement::eulerZ: return t.localEulerAngles().z;
        // Drives no part of the transform, so it reads as 0 and SetChannel ignores it.
        case Movement::value: return 0.0f;
    }
    return 0.0f;
}

// Reads the whole vector first so that the other two components are written back unchanged.
void BhvSine::SetChannel(float v) {
    engine::Transform& t = transform();
    auto p = t.localPosition();
    auto s = t.localScale();
    auto e = t.localEulerAngles();
    switch (movement) {
        case Movement::horizontal:
            p.x = v;
            t.SetLocalPosition(p);
            break;
        case Movement::vertical:
            p.y = v;
            t.SetLocalPosition(p);
            break;
        case Movement::depth:
            p.z = v;
            t.SetLocalPosition(p);
            break;
        case Movement::scale: t.SetLocalScale({v, v, v}); break;
        case Movement::scaleX:
            s.x = v;
            t.SetLocalScale(s);
            break;
        case Movement::scaleY:
            s.y = v;
            t.SetLocalScale(s);
            break;
        case Movement::scaleZ:
            s.z = v;
            t.SetLocalScale(s);
            break;
        case Movement::eulerX:
            e.x = v;
            t.SetLocalEulerAngles(e);
            break;
        case Movement::eulerY:
            e.y = v;
            t.SetLocalEulerAngles(e);
            break;
        case Movement::eulerZ:
            e.z = v;
            t.SetLocalEulerAngles(e);
            break;
        case Movement::value: break;
    }
}

void BhvSine::Init() {
    const int m = static_cast<int>(movement);
    // Relies on `value` being the last movement; one added after it would be rejected here and in
    // UpdateFromPhase.
    if (m < 0 || m > static_cast<int>(Movement::value)) {
        engine::Log::Warning("Invalid sin movement type");
        return;
    }
    // Taken from the transform as it stands, so calling this in mid-swing makes the displaced
    // value the new base.
    initialValue = Channel();
    lastKnownValue = initialValue;
    lastKnownValue2 = initialValue2;
}

void BhvSine::UpdateFromPhase(float v) {
    switch (movement) {
        // Scales are written straight from the base, so an outside change to the scale is
        // overwritten, not followed.
        case Movement::scale:
        case Movement::scaleX:
        case Movement::scaleY:
        case Movement::scaleZ: SetChannel(initialValue + v); return;
        case Movement::value: return;
        default: break;
    }
    if (static_cast<int>(movement) < 0 || static_cast<int>(movement) > static_cast<int>(Movement::value)) return;
    // Something else moved the channel since the last frame: ride on top of it.
    const float now = Channel();
    // With base 2 and 2.5 last written, finding 3.5 means an outside move of 1, so the base
    // becomes 3.
    if (now != lastKnownValue) initialValue += now - lastKnownValue;
    float target = initialValue + v;
    if (movement == Movement::eulerX) {
        // Folds the pitch into -90 .. 90: 350 becomes 170 and then -10, and 100 becomes -80.
        target = std::fmod(target, 180.0f);
        if (target > 90.0f) target -= 180.0f;
        if (target < -90.0f) target += 180.0f;
    }
    SetChannel(target);
    // Read back instead of storing target, since the transform may report an equal angle as
    // another number; the difference would pass for an outside move on the next frame.
    lastKnownValue = Channel();
}

}  // namespace NxaUtils
