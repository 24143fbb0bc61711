/*
 * Records the effects it is asked to play and forwards them to the device hook while initialized.
 * A rumble motor is installed as such a hook, which looks up strength and length by kind.
 */
#include "services/vibration/DesktopHaptics.h"

namespace NxaNative::Vibrations {

DesktopHaptics::Rumble DesktopHaptics::RumbleOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return {0.2f, 15};
        case HapticTypes::Success: return {0.5f, 60};
        case HapticTypes::Warning: return {0.65f, 90};
        case HapticTypes::Failure: return {0.85f, 150};
        case HapticTypes::LightImpact: return {0.3f, 25};
        case HapticTypes::MediumImpact: return {0.55f, 40};
        case HapticTypes::HeavyImpact: return {0.9f, 55};
    }
    // Reached only by a value outside the enumerators; the zero length keeps the motor from being
    // called.
    return {0.0f, 0};
}

void DesktopHaptics::SetRumbleMotor(RumbleMotor motor) {
    if (!motor) {
        // Wrapping an empty motor would make the hook throw when played.
        device = nullptr;
        return;
    }
    device = [motor = std::move(motor)](HapticTypes type) {
        const Rumble r = RumbleOf(type);
        if (r.milliseconds > 0) motor(r.strength, r.milliseconds);
    };
}

void DesktopHaptics::Play(HapticTypes type) {
    played.push_back(type);
    if (initialized && device) device(type);
}

}  // namespace NxaNative::Vibrations
