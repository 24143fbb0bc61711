/*
 * Decides whether the start flow must wait for the real-name window. The flow continues at once
 * when the switch is off, the key is already stored or no window opens; otherwise it continues
 * from the window's close callback.
 */
#include "services/compliance/RealNameAuthCheck.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/ads/IRPAdManager.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/compliance/RealNameAuthWindows.h"

namespace NxaNative::Compliance {

void RealNameAuthCheck::Run(std::function<void()> checkStart) {
    Run(Ads::RPAdManagerWrapper::Instance(), std::move(checkStart));
}

void RealNameAuthCheck::Run(Ads::IRPAdManager& service, std::function<void()> checkStart) {
    auto& store = engine::SettingsStore::Shared();
    // Only the key's presence counts, not its value.
    if (!service.GetYSdkSwitch() || store.HasKey(kRealNameAuthKey)) {
        if (checkStart) checkStart();
        return;
    }
    IRealNameAuthWindow* window = RealNameAuthWindows::Instance().Open();
    if (!window) {
        // Not recorded as passed: the check comes again once the window can be shown.
        engine::Log::Error("RealNameAuthCheck: no real-name window to open; going on without it");
        if (checkStart) checkStart();
        return;
    }
    // The callback captures its own copy of checkStart because it runs after Run may have
    // returned. The pass is saved before the flow continues, so a check started from there finds
    // the key.
    window->Init([checkStart] {
        auto& settings = engine::SettingsStore::Shared();
        settings.SetInt(kRealNameAuthKey, 1);
        settings.Save();
        if (checkStart) checkStart();
    });
}

}  // namespace NxaNative::Compliance
