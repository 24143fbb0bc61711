/*
 * Checks the life of a single tween: when it takes its start value, how delay, easing and loops
 * map time to a value, and in which order its callbacks run. The tests set a tween up before its
 * first frame, since its timing is fixed once it runs, then advance the fixture's clock in frames
 * of 1/8 s. These steps are exact in binary, so delays and loops end precisely on a frame and
 * boundary behaviour can be tested.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using ::testing::Test;
using Strings = std::vector<std::string>;

class TweenTest : public Test, public test::TweenFixture {
protected:
    test::Animated a;
};

TEST_F(TweenTest, ReachesItsEndValueExactlyAndStops) {
    a.value = 0.1f;
    Linear(a, 0.7f, 1.0f);
    Frames(4);
    EXPECT_NEAR(a.value, 0.4f, 1e-6);
    Frames(4);
    // Exact on purpose: the last frame must give the end value itself, without the rounding that
    // interpolating from 0.1 could leave.
    EXPECT_EQ(a.value, 0.7f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // A finished tween must not write again, so a value set by other code stays.
    a.value = 5;
    Frames(2);
    EXPECT_EQ(a.value, 5);
}

TEST_F(TweenTest, UsesOutQuadWhenNoEaseIsSet) {
    Tween(a, 1.0f, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 0.75f);  // 1 - (1 - 0.5)^2
}

TEST_F(TweenTest, FollowsTheChosenCurve) {
    Tween(a, 2.0f, 1.0f).SetEase(Ease::InCubic);
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 2.0f * 0.125f);
}

TEST_F(TweenTest, TakesItsStartValueWhenTheDelayEnds) {
    a.value = 2;
    Linear(a, 10, 1.0f).SetDelay(0.25f).OnStart(Note("start"));
    Frames(1);
    a.value = 4;  // moved by someone else during the delay
    Frames(1);
    // The delay of two frames ends exactly here with no time left over, so the tween starts and
    // writes its start value, the 4 it has just read.
    EXPECT_EQ(a.value, 4);
    EXPECT_EQ(events, Strings{"start"});
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 7);  // halfway from 4 to 10
}

TEST_F(TweenTest, WaitsForItsDelayWithoutTouchingTheValue) {
    a.value = 3;
    Linear(a, 1, 0.5f).SetDelay(0.5f).OnStart(NoteTime("start"));
    Frames(3);
    EXPECT_EQ(a.value, 3);
    EXPECT_TRUE(events.empty());
    Frames(2);
    EXPECT_EQ(events, Strings{"start@0.500000"});
    // Five frames are 0.625 s: the 0.125 s beyond the delay already count as movement, a quarter
    // of the 0.5 s duration.
    EXPECT_FLOAT_EQ(a.value, 3 - 2 * 0.25f);
    Frames(3);
    EXPECT_EQ(a.value, 1);
}

TEST_F(TweenTest, FromAndRelativeChooseTheEnds) {
    a.value = 5;
    // From replaces the current 5 as the start, so halfway from 3 to 1 is 2.
    Linear(a, 1, 0.5f).From(3);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 2);

    test::Animated b;
    b.value = 5;
    // A relative end is added to the start value: 5 + 2 = 7.
    Linear(b, 2, 0.5f).SetRelative();
    Frames(4);
    EXPECT_EQ(b.value, 7);
}

TEST_F(TweenTest, ZeroDurationLandsAtTheEndOnTheFirstFrame) {
    Tween(a, 9, 0).OnComplete(Note("complete"));
    Frames(1);
    EXPECT_EQ(a.value, 9);
    EXPECT_EQ(events, Strings{"complete"});
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Must be in rising frame order and within the 24 frames played, because the test moves to the
    // next entry only when its frame comes up.
    std::vector<std::pair<int, float>> frameValue;  // value after this many 1/8 s frames
    int completeFrame;                              // -1: never
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// A boundary belongs to the next loop unless it is the last: at frame 4 the endless restart reads
// 0, while a single loop reads 1. Yoyo runs every second loop backwards, so frame 5 is one frame
// into the way back, 1 - 0.25 = 0.75, and two loops end at 0.
TEST_P(TweenLoopTest, LoopTiming) {
    const LoopCase& c = GetParam();
    int completedAt = -1;
    int frame = 0;
    // The callback reads frame by reference while Frames runs, so it records the number of the
    // frame being played.
    Linear(a, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { completedAt = frame; });
    std::size_t next = 0;
    for (frame = 1; frame <= 24; ++frame) {
        Frames(1);
        if (next < c.frameValue.size() && c.frameValue[next].first == frame) {
            EXPECT_FLOAT_EQ(a.value, c.frameValue[next].second) << "after frame " << frame;
            ++next;
        }
    }
    EXPECT_EQ(completedAt, c.completeFrame);
}

// Each loop lasts 4 frames.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Once", 1, LoopType::Restart, {{2, 0.5f}, {4, 1.0f}, {6, 1.0f}}, 4},
        LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, {{4, 1.0f}, {8, 1.0f}}, 4},
        LoopCase{
            "RestartThrice", 3, LoopType::Restart, {{2, 0.5f}, {5, 0.25f}, {7, 0.75f}, {9, 0.25f}, {12, 1.0f}}, 12},
        LoopCase{"YoyoTwice", 2, LoopType::Yoyo, {{2, 0.5f}, {4, 1.0f}, {5, 0.75f}, {7, 0.25f}, {8, 0.0f}}, 8},
        LoopCase{"YoyoThrice", 3, LoopType::Yoyo, {{6, 0.5f}, {10, 0.5f}, {12, 1.0f}}, 12},
        LoopCase{"Endless", -1, LoopType::Restart, {{4, 0.0f}, {21, 0.25f}}, -1},
        LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, {{6, 0.5f}, {22, 0.5f}, {24, 0.0f}}, -1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenTest, OneLongFrameCanCrossSeveralLoops) {
    Linear(a, 1, 0.25f).SetLoops(3).OnComplete(Note("complete"));
    // 0.625 s is two loops of 0.25 s plus 0.125 s, half of the third.
    tweens.Update(0.625f);  // into the third loop, 0.125 s in
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_TRUE(events.empty());
    tweens.Update(1.0f);
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(events, Strings{"complete"});
}

TEST_F(TweenTest, CallbacksRunInLifeOrder) {
    Linear(a, 1, 0.25f)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(4);
    // The finishing frame also counts as an update, hence two for a two-frame tween, and the last
    // two frames add nothing.
    EXPECT_EQ(events, (Strings{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, TimingCannotChangeOnceRunning) {
    auto& t = Linear(a, 1, 1.0f);
    Frames(4);
    // Both calls are ignored after the first frame; otherwise the tween would not be done at the
    // eighth.
    t.SetDelay(5).SetLoops(3);
    EXPECT_EQ(t.Delay(), 0);
    EXPECT_EQ(t.Loops(), 1);
    Frames(4);
    EXPECT_EQ(a.value, 1);
}

TEST_F(TweenTest, BadTimesAreTreatedAsZero) {
    auto& t = Linear(a, 1, -3.0f).SetDelay(std::nanf(""));
    EXPECT_EQ(t.Duration(), 0);
    EXPECT_EQ(t.Delay(), 0);
    Frames(1);
    EXPECT_EQ(a.value, 1);
}

TEST_F(TweenTest, KillingAnEndlessTweenWithCompletionEndsItsCurrentLoop) {
    TweenHandle h = Linear(a, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(5);  // on the way back
    h.Kill(true);
    // Frame 5 lies in the second, backward loop, whose end is the start value 0, not the target 1.
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(events, (Strings{"complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace engine
