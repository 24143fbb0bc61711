#include "services/ads/PlayHourRule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WallClock.h"

namespace NxaNative::Ads {

bool PlayHourRule::Check(std::int64_t& startTimeStamp, int& hasCheckAntiAddictionCount, int& hasPlayTimeHour) {
    constexpr double kMsPerHour = 3600000.0;
    const std::int64_t now = engine::WallClock::NowMs();
    if (startTimeStamp == 0) startTimeStamp = now;
    // A clock set back before the start counts as no play yet.
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - startTimeStamp);
    // Halves go to the even hour, so the first notice comes after half an hour.
    const int hours = static_cast<int>(std::nearbyint(static_cast<double>(elapsed) / kMsPerHour));
    hasPlayTimeHour = hours;
    if (hours == hasCheckAntiAddictionCount) return false;
    hasCheckAntiAddictionCount = hours;
    return hours > 0;
}

}  // namespace NxaNative::Ads
