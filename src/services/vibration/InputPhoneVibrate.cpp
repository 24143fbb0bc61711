/*
 * Each Update measures x against the previous frame's; the first one compares with 0, so it counts
 * in full.
 */
#include "services/vibration/InputPhoneVibrate.h"

#include "services/vibration/Accelerometer.h"

namespace NxaNative::Vibrations {

void InputPhoneVibrate::Update() {
    const float x = Accelerometer::X();
    currentDistance = x - old_x;
    old_x = new_x = x;
    if (currentDistance > distance) OnPhoneVibrate.Invoke();
}

}  // namespace NxaNative::Vibrations
