/*
 * Turns a haptic kind into its name. The views refer to string literals, so they stay valid for
 * the whole run, and a value outside the enumerators gives "Unknown".
 */
#include "services/vibration/HapticTypes.h"

namespace NxaNative::Vibrations {

std::string_view EnumName(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return "Selection";
        case HapticTypes::Success: return "Success";
        case HapticTypes::Warning: return "Warning";
        case HapticTypes::Failure: return "Failure";
        case HapticTypes::LightImpact: return "LightImpact";
        case HapticTypes::MediumImpact: return "MediumImpact";
        case HapticTypes::HeavyImpact: return "HeavyImpact";
    }
    return "Unknown";
}

}  // namespace NxaNative::Vibrations
