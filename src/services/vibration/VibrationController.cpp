#include "services/vibration/VibrationController.h"

#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "services/vibration/DeviceVibrationSupport.h"
#include "services/vibration/Haptics.h"

namespace NxaNative::Vibrations {

VibrationController::VibrationController() {
    Haptics::Current().Initialize();
    auto& store = engine::SettingsStore::Shared();
    if (!store.HasKey(kVibrateKey)) {
        const bool light = DeviceVibrationSupport::SupportsLightVibration(engine::Platform::Current().DeviceModel());
        store.SetInt(kVibrateKey, light ? 1 : 0);
    }
    canVibrate = store.GetInt(kVibrateKey, 1) == 1;
}

VibrationController::~VibrationController() { Haptics::Current().Release(); }

void VibrationController::SetVibrate(bool enable) {
    canVibrate = enable;
    engine::SettingsStore::Shared().SetInt(kVibrateKey, enable ? 1 : 0);
}

void VibrationController::Impact() { Haptic(HapticTypes::LightImpact); }

void VibrationController::Haptic(HapticTypes type) {
    if (canVibrate) Haptics::Current().Play(type);
}

}  // namespace NxaNative::Vibrations
