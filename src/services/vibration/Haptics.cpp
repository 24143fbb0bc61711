/*
 * Holds the one current haptics backend, created on first use and never left null.
 */
#include "services/vibration/Haptics.h"

#include "services/vibration/DesktopHaptics.h"

namespace NxaNative::Vibrations {
namespace {

std::unique_ptr<IHaptics>& Slot() {
    static std::unique_ptr<IHaptics> current = std::make_unique<DesktopHaptics>();
    return current;
}

}  // namespace

IHaptics& Haptics::Current() { return *Slot(); }

std::unique_ptr<IHaptics> Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    if (!haptics) haptics = std::make_unique<DesktopHaptics>();
    // After the swap the parameter owns the previous backend; references from Current to it last
    // only as long as the caller keeps it.
    std::swap(Slot(), haptics);
    return haptics;
}

}  // namespace NxaNative::Vibrations
