/*
 * Returns the x component of the input system's acceleration reading.
 */
#include "services/vibration/Accelerometer.h"

#include "engine/input/Input.h"

namespace NxaNative::Vibrations {

float Accelerometer::X() { return engine::Input::Acceleration().x; }

}  // namespace NxaNative::Vibrations
