#pragma once

#include "services/vibration/HapticTypes.h"

namespace NxaNative::Vibrations {

// Plays short haptic effects while vibration is switched on. The switch is kept in the settings
// store under "_ctrl_vibrate"; its first value comes from the device model.
class VibrationController {
public:
    static constexpr const char* kVibrateKey = "_ctrl_vibrate";

    VibrationController();
    ~VibrationController();
    VibrationController(const VibrationController&) = delete;
    VibrationController& operator=(const VibrationController&) = delete;

    void Init() {}
    void SetVibrate(bool enable);
    void Impact();
    void Haptic(HapticTypes type);

    bool CanVibrate() const { return canVibrate; }

private:
    bool canVibrate = true;
};

}  // namespace NxaNative::Vibrations
