#pragma once

#include <functional>
#include <vector>

#include "services/vibration/IHaptics.h"

namespace NxaNative::Vibrations {

// Haptics on a machine without a vibration motor: every effect is recorded, and handed to a
// device hook when the application installed one (a game-pad rumble, for example).
class DesktopHaptics : public IHaptics {
public:
    using DeviceHook = std::function<void(HapticTypes type)>;

    void Initialize() override { initialized = true; }
    void Release() override { initialized = false; }
    void Play(HapticTypes type) override;

    void SetDeviceHook(DeviceHook hook) { device = std::move(hook); }
    const std::vector<HapticTypes>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    bool IsInitialized() const { return initialized; }

private:
    std::vector<HapticTypes> played;
    DeviceHook device;
    bool initialized = false;
};

}  // namespace NxaNative::Vibrations
