#pragma once

#include "engine/core/Component.h"
#include "foundation/events/CallbackList.h"

namespace NxaNative::Vibrations {

// Tells its listeners when the phone is jerked sideways: the accelerometer's x grew by more than
// `distance` (in g) from one frame to the next. A swing back towards negative x does not count.
class InputPhoneVibrate : public engine::Component {
public:
    float distance = 1.0f;
    NxaEvents::CallbackList<> OnPhoneVibrate;

    float CurrentDistance() const { return currentDistance; }

protected:
    void Update() override;

private:
    float old_x = 0.0f;
    float new_x = 0.0f;
    float currentDistance = 0.0f;
};

}  // namespace NxaNative::Vibrations
