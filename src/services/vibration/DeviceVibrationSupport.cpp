/*
 * Decides from the model text alone whether light vibration is available, by reading the iPhone
 * generation number out of it.
 */
#include "services/vibration/DeviceVibrationSupport.h"

#include <charconv>
#include <string>

namespace NxaNative::Vibrations {

bool DeviceVibrationSupport::SupportsLightVibration(std::string_view deviceModel) {
    constexpr std::string_view kIPhone = "iPhone";
    if (deviceModel.find("iPad") != std::string_view::npos) return false;
    if (deviceModel.find(kIPhone) == std::string_view::npos) return true;

    // "iPhone10,3" is cut at the comma to "iPhone10" and stripped to "10", which passes;
    // "iPhone8,1" gives 8 and does not.
    std::string generation(deviceModel.substr(0, deviceModel.find(',')));
    for (auto at = generation.find(kIPhone); at != std::string::npos; at = generation.find(kIPhone)) {
        generation.erase(at, kIPhone.size());
    }
    int number = 0;
    const char* end = generation.data() + generation.size();
    auto [ptr, ec] = std::from_chars(generation.data(), end, number);
    // Leftover text counts as no number, so "iPhoneX" gives 0 and false.
    if (ec != std::errc() || ptr != end) number = 0;
    return number >= 9;
}

}  // namespace NxaNative::Vibrations
