#include "services/vibration/DesktopHaptics.h"

namespace NxaNative::Vibrations {

void DesktopHaptics::Play(HapticTypes type) {
    played.push_back(type);
    if (initialized && device) device(type);
}

}  // namespace NxaNative::Vibrations
