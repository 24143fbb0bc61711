#pragma once

namespace NxaNative {

// Start-up of the native services, in the two places the application calls it.
class NativeServices {
public:
    // Before the first scene: the once-only analytics keys come back from the settings store.
    static void OnApplicationStart();
    // The loader, once consent is given: the ad manager, the reward service (no wallet login) and
    // the anti-addiction kit with the client identifier from the settings.
    static void StartForLoader();
};

}  // namespace NxaNative
