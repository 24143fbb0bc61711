/*
 * Reads local time from one of three sources: the system clock, a frozen value, or a base value
 * plus the frame time passed since following began. NowMs picks the source from the two flags in
 * the shared state, and the other readings go through it. Calendar conversion works on plain day
 * counts and needs no time zone, because the offset is already in the milliseconds.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {
struct ClockState {
    bool set = false;
    int64_t value = 0;
    bool following = false;
    double followFrom = 0;  // frame time when following began; `value` is the reading then
};
ClockState& S() {
    static ClockState s;
    return s;
}

// Rounds down where plain division rounds toward zero: -1 by 1000 gives -1, not 0, so times before
// 1970 land in the right second and day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t SystemLocalMs() {
    using namespace std::chrono;
    int64_t utcMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    // The offset is the one in force at this instant, daylight saving included, in seconds east of
    // UTC.
    return utcMs + static_cast<int64_t>(tm.tm_gmtoff) * 1000;
}
}  // namespace

int64_t WallClock::NowMs() {
    const ClockState& s = S();
    if (s.following) {
        // Frame time restarts only with an engine reset, which also ends following; never run back.
        const double elapsed = Time::unscaledTimeAsDouble() - s.followFrom;
        return s.value + (elapsed > 0 ? static_cast<int64_t>(std::llround(elapsed * 1000.0)) : 0);
    }
    return s.set ? s.value : SystemLocalMs();
}

LocalDateTime WallClock::Now() { return ToLocal(NowMs()); }

LocalDateTime WallClock::ToLocal(int64_t ms) {
    using namespace std::chrono;
    int64_t days = FloorDiv(ms, 86'400'000);
    // Stays in 0..86399999 even for negative input: -1 gives day -1 and rest 86399999, which is
    // 1969-12-31 23:59:59.999.
    int64_t rest = ms - days * 86'400'000;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(rest / 3'600'000);
    out.minute = static_cast<int>(rest / 60'000 % 60);
    out.second = static_cast<int>(rest / 1000 % 60);
    out.millisecond = static_cast<int>(rest % 1000);
    out.weekday = static_cast<int>(weekday{sys_days{std::chrono::days{days}}}.c_encoding());
    return out;
}

int64_t WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    using namespace std::chrono;
    sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                std::chrono::day{static_cast<unsigned>(day)}};
    // The time parts are simply summed, so hour 24 rolls into the next day. The month must be
    // 1..12.
    return static_cast<int64_t>(d.time_since_epoch().count()) * 86'400'000 + hour * 3'600'000LL + minute * 60'000LL +
           second * 1000LL + millisecond;
}

void WallClock::Set(int64_t localMs) {
    S().set = true;
    S().following = false;
    S().value = localMs;
}

void WallClock::Advance(int64_t ms) {
    if (S().following) {
        // Shifts only the base; writing the full reading here would count the elapsed frame time
        // twice.
        S().value += ms;
        return;
    }
    Set(NowMs() + ms);
}

void WallClock::UseSystemClock() {
    S().set = false;
    S().following = false;
}

void WallClock::FollowFrameTime() {
    // Read before the flags change, so the reading continues from the old source without a jump.
    const int64_t now = NowMs();
    S().set = true;
    S().following = true;
    S().value = now;
    S().followFrom = Time::unscaledTimeAsDouble();
}

bool WallClock::isSet() { return S().set; }

bool WallClock::isFollowingFrameTime() { return S().following; }

}  // namespace engine
