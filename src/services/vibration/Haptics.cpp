/*
 * Hands out the vibration backend held in one seam slot, so callers reach whichever is installed
 * without knowing its type.
 */
#include "services/vibration/Haptics.h"

#include "engine/core/Seam.h"
#include "services/vibration/DesktopHaptics.h"

namespace NxaNative::Vibrations {
namespace {

using Slot = engine::Seam<IHaptics, DesktopHaptics>;

}  // namespace

IHaptics& Haptics::Current() { return Slot::Current(); }

std::unique_ptr<IHaptics> Haptics::Install(std::unique_ptr<IHaptics> haptics) {
    return Slot::Install(std::move(haptics));
}

}  // namespace NxaNative::Vibrations
