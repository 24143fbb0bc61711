/*
 * Forwards to the engine's input; each tilt also reads -1 on z.
 */
#include "services/vibration/PhoneMotion.h"

#include "engine/input/Input.h"

void PhoneMotion::Reset() { engine::Input::Reset(); }
void PhoneMotion::TiltX(float x) { engine::Input::SetAcceleration({x, 0, -1}); }
void PhoneMotion::BeginFrame() { engine::Input::BeginFrame(); }
