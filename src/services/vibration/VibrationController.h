#pragma once

#include "engine/core/Component.h"
#include "engine/flow/Task.h"
#include "services/vibration/HapticTypes.h"

namespace NxaNative::Vibrations {

// Plays short haptic effects while vibration is switched on. The switch is kept in the settings
// store under "_ctrl_vibrate"; its first value comes from the device model.
class VibrationController : public engine::Component {
public:
    static constexpr const char* kVibrateKey = "_ctrl_vibrate";
    static constexpr const char* kObjectName = "[VibrationController]";

    // The controller on its own scene object, which survives scene switches; made on first use
    // and again after it was destroyed.
    static VibrationController& Instance();

    void Init() {}
    void SetVibrate(bool enable);
    void Impact();
    void Haptic(HapticTypes type);
    void DelayImpact(float delay);
    // After delay, one impact per interval for as long as duration lasts (the last one may
    // fall after it).
    void ImpactSustain(float interval, float duration, float delay);

    bool CanVibrate() const { return canVibrate; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task Sustain(float interval, float duration, float delay);

    bool canVibrate = true;
};

}  // namespace NxaNative::Vibrations
