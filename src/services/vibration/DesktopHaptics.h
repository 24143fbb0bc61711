#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "services/vibration/IHaptics.h"

namespace NxaNative::Vibrations {

// Haptics on a machine without a vibration motor: every effect is recorded, and handed to a
// device hook when the application installed one (a game-pad rumble, for example).
class DesktopHaptics : public IHaptics {
public:
    using DeviceHook = std::function<void(HapticTypes type)>;
    // A motor that takes a strength 0..1 and a length.
    using RumbleMotor = std::function<bool(float strength, std::uint32_t milliseconds)>;
    struct Rumble {
        float strength;
        std::uint32_t milliseconds;
    };
    // How each kind feels on a plain rumble motor: light taps short and soft, failures long.
    static Rumble RumbleOf(HapticTypes type);

    void Initialize() override { initialized = true; }
    void Release() override { initialized = false; }
    void Play(HapticTypes type) override;

    void SetDeviceHook(DeviceHook hook) { device = std::move(hook); }
    // The device hook drives `motor` with each kind's rumble.
    void SetRumbleMotor(RumbleMotor motor);
    const std::vector<HapticTypes>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    bool IsInitialized() const { return initialized; }

private:
    std::vector<HapticTypes> played;
    DeviceHook device;
    bool initialized = false;
};

}  // namespace NxaNative::Vibrations
