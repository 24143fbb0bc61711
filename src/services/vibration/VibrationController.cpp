/*
 * Gates haptic playback behind one stored switch. Awake prepares the haptics backend and loads the
 * switch; immediate, delayed and repeated impacts then all end in Haptic, which checks canVibrate
 * at that moment. Switching vibration off therefore silences impacts that are already scheduled,
 * without cancelling them.
 */
#include "services/vibration/VibrationController.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Wait.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "services/vibration/DeviceVibrationSupport.h"
#include "services/vibration/Haptics.h"

namespace NxaNative::Vibrations {

VibrationController& VibrationController::Instance() {
    static engine::Handle<VibrationController> instance;
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::SceneManager::DontDestroyOnLoad(*object);
        instance = &object->AddComponent<VibrationController>();
    }
    return *instance;
}

void VibrationController::Awake() {
    Haptics::Current().Initialize();
    auto& store = engine::SettingsStore::Shared();
    // The device model decides only while no value is stored, so a choice saved by SetVibrate is
    // kept on later starts.
    if (!store.HasKey(kVibrateKey)) {
        const bool light = DeviceVibrationSupport::SupportsLightVibration(engine::Platform::Current().DeviceModel());
        store.SetInt(kVibrateKey, light ? 1 : 0);
    }
    canVibrate = store.GetInt(kVibrateKey, 1) == 1;
}

void VibrationController::OnDestroy() { Haptics::Current().Release(); }

void VibrationController::SetVibrate(bool enable) {
    canVibrate = enable;
    engine::SettingsStore::Shared().SetInt(kVibrateKey, enable ? 1 : 0);
}

void VibrationController::Impact() { Haptic(HapticTypes::LightImpact); }

void VibrationController::Haptic(HapticTypes type) {
    if (canVibrate) Haptics::Current().Play(type);
}

void VibrationController::DelayImpact(float delay) {
    Invoke([this] { Impact(); }, delay);
}

// The interval test is written as a negation so that NaN is turned away along with zero and
// negative values.
void VibrationController::ImpactSustain(float interval, float duration, float delay) {
    // A step that never uses up the duration would buzz every frame for ever.
    if (!(interval > 0)) {
        engine::Log::Warning("VibrationController: ImpactSustain needs an interval above 0, got {}", interval);
        return;
    }
    StartCoroutine(Sustain(interval, duration, delay));
}

engine::Task VibrationController::Sustain(float interval, float duration, float delay) {
    co_await engine::Wait(delay);
    // What is left after whole steps is float noise, not another interval.
    const float residue = interval * 1e-4f;
    // With interval 0.1 and duration 0.25, remaining runs through 0.25, 0.15 and 0.05: three
    // impacts, the last one 0.3 after the delay. A duration of 0 or less gives none.
    for (float remaining = duration; remaining > residue; remaining -= interval) {
        co_await engine::Wait(interval);
        Impact();
    }
}

}  // namespace NxaNative::Vibrations
