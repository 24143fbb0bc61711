#pragma once

#include <cstdint>

namespace NxaNative::Ads {

// The reward services' play-time check: true once each time the number of hours since the
// start, rounded (halves to even), changes; the hours go to hasPlayTimeHour.
class PlayHourRule {
public:
    static bool Check(std::int64_t& startTimeStamp, int& hasCheckAntiAddictionCount, int& hasPlayTimeHour);
};

}  // namespace NxaNative::Ads
