#pragma once

#include <string_view>

namespace NxaNative::Vibrations {

// Whether a device, named by its model text (for example "iPhone10,3"), has the light impact
// vibration: every phone but iPads and iPhones older than the 9 series.
class DeviceVibrationSupport {
public:
    static bool SupportsLightVibration(std::string_view deviceModel);
};

}  // namespace NxaNative::Vibrations
