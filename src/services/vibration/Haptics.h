#pragma once

#include <memory>

#include "services/vibration/IHaptics.h"

namespace NxaNative::Vibrations {

// The installed haptics backend; a DesktopHaptics until another one is installed.
class Haptics {
public:
    static IHaptics& Current();
    // Installs a backend (nullptr goes back to a fresh DesktopHaptics) and gives the previous one back.
    static std::unique_ptr<IHaptics> Install(std::unique_ptr<IHaptics> haptics);
};

}  // namespace NxaNative::Vibrations
