#pragma once
// The one place that answers "what time is it": milliseconds since 1970-01-01 00:00 of the local
// clock (the local wall time written as if it were UTC), with its calendar fields. Tests set it.
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 4;  // 0 = Sunday
};

class WallClock {
public:
    static int64_t NowMs();
    static LocalDateTime Now();
    static int Hour() { return Now().hour; }

    static LocalDateTime ToLocal(int64_t localMs);
    static int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             int millisecond = 0);

    // Freezes the clock at `localMs` until moved by Advance or released by UseSystemClock.
    static void Set(int64_t localMs);
    // Moves a set or following clock; on the system clock it first freezes it at the current time.
    static void Advance(int64_t ms);
    static void UseSystemClock();
    // Simulated runs: from the current reading on, the clock moves with the frame loop's
    // unscaled time instead of the system clock, so play time passes as the game sees it.
    // Set and UseSystemClock end it.
    static void FollowFrameTime();
    static bool isSet();
    static bool isFollowingFrameTime();
};

}  // namespace engine
