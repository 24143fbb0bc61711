// The wall clock: local milliseconds since 1970, calendar fields, and a settable "now".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

using namespace engine;

namespace {

// The clock is shared by the whole program, so the reset after each test, also a failed one, keeps
// a set or following clock from reaching the next.
class WallClockTest : public ::testing::Test {
protected:
    ~WallClockTest() override { Engine::Reset(); }
};

constexpr int64_t kHour = 3'600'000;

TEST_F(WallClockTest, CalendarFieldsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second, ms;
        int weekday;  // 0 = Sunday
        int64_t localMs;
    };
    // Local milliseconds count calendar time without any zone, so the rows hold on every machine.
    // The -1 row needs rounding down: it is the last millisecond of the day before, a Wednesday,
    // where rounding toward zero would land on 1970-01-01.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4, 0},
        {1969, 12, 31, 23, 59, 59, 999, 3, -1},
        {2024, 1, 1, 0, 0, 0, 0, 1, 1'704'067'200'000},
        {2024, 2, 29, 2, 59, 59, 999, 4, 1'709'175'599'999},  // leap day, just before 03:00
        {2000, 2, 29, 12, 0, 0, 0, 2, 951'825'600'000},
        {2038, 1, 19, 3, 14, 8, 0, 2, 2'147'483'648'000},  // past 32-bit seconds
        {2100, 3, 1, 0, 0, 0, 0, 1, 4'107'542'400'000},    // 2100 is not a leap year
    };
    for (const auto& c : cases) {
        int64_t ms = WallClock::FromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
        EXPECT_EQ(ms, c.localMs) << c.year << "-" << c.month << "-" << c.day;
        LocalDateTime t = WallClock::ToLocal(c.localMs);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
        EXPECT_EQ(t.millisecond, c.ms);
        EXPECT_EQ(t.weekday, c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(WallClockTest, TestsSetAndAdvanceNow) {
    WallClock::Set(WallClock::FromLocal(2024, 2, 29, 2, 59, 59, 999));
    EXPECT_TRUE(WallClock::isSet());
    EXPECT_EQ(WallClock::Hour(), 2);
    WallClock::Advance(1);
    LocalDateTime t = WallClock::Now();
    EXPECT_EQ(t.hour, 3);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.day, 29);
    // 03:00 plus 21 hours is midnight, and the 29th is the last day of February, so both day and
    // month roll over.
    WallClock::Advance(21 * kHour);
    EXPECT_EQ(WallClock::Now().month, 3);
    EXPECT_EQ(WallClock::Now().day, 1);
    EXPECT_EQ(WallClock::NowMs(), WallClock::FromLocal(2024, 3, 1));
    // A frozen clock does not move by itself.
    EXPECT_EQ(WallClock::NowMs(), WallClock::NowMs());
}

TEST_F(WallClockTest, SystemClockIsLocalTimeInMilliseconds) {
    // Sets the clock first, so the reset has something to undo.
    WallClock::Set(0);
    Engine::Reset();  // back to the system clock
    EXPECT_FALSE(WallClock::isSet());
    using namespace std::chrono;
    int64_t utcMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Read slightly later than utcMs, which is why the zone bounds below have a second of slack.
    int64_t local = WallClock::NowMs();
    // Some zone between UTC-12 and UTC+14, to the millisecond scale.
    EXPECT_LE(local - utcMs, 14 * kHour + 1000);
    EXPECT_GE(local - utcMs, -12 * kHour - 1000);
    EXPECT_GT(WallClock::Now().year, 2020);

    WallClock::Advance(kHour);  // freezes at the current time first
    EXPECT_TRUE(WallClock::isSet());
    EXPECT_GE(WallClock::NowMs() - local, kHour);
    // The minute of room covers real time that passes between reading local and freezing the
    // clock.
    EXPECT_LT(WallClock::NowMs() - local, kHour + 60'000);
}

TEST_F(WallClockTest, FollowingMovesWithFrameTimeOnlyUntilSetOrReset) {
    const int64_t start = WallClock::FromLocal(2024, 5, 1, 10);
    WallClock::Set(start);
    FixedStepDriver(1.0f).RunFrames(5);
    EXPECT_EQ(WallClock::NowMs(), start) << "a set clock stays where it was put";

    WallClock::FollowFrameTime();
    EXPECT_TRUE(WallClock::isFollowingFrameTime());
    EXPECT_EQ(WallClock::NowMs(), start) << "following starts from the current reading";
    // 5400 frames of 16.67 ms must add up to exactly 90,000 ms, so fractions have to carry over
    // from frame to frame. Cutting each frame to 16 ms would give only 86,400.
    FixedStepDriver(1.0f / 60).RunFor(90);
    EXPECT_EQ(WallClock::NowMs(), start + 90'000);
    // Following uses unscaled frame time: ten frames of one second at scale 0 still add 10,000 ms.
    Time::SetTimeScale(0.0f);  // a paused game still lives through real frames
    FixedStepDriver(1.0f).RunFrames(10);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(WallClock::NowMs(), start + 100'000);
    // 100,000 ms so far, an hour on top, and one more frame of a second make kHour + 101,000.
    WallClock::Advance(kHour);
    FixedStepDriver(1.0f).RunFrames(1);
    EXPECT_EQ(WallClock::NowMs(), start + kHour + 101'000) << "an advance keeps it following";

    // Set ends following, so the three frames after it add nothing.
    WallClock::Set(start);
    FixedStepDriver(1.0f).RunFrames(3);
    EXPECT_EQ(WallClock::NowMs(), start);
    EXPECT_FALSE(WallClock::isFollowingFrameTime());

    // Started again so that the reset has a following clock to stop.
    WallClock::FollowFrameTime();
    Engine::Reset();
    EXPECT_FALSE(WallClock::isFollowingFrameTime());
    EXPECT_FALSE(WallClock::isSet());
}

}  // namespace
