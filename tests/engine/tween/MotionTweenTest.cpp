/*
 * Checks punch, jump and shake motion, first as bare curve functions and then as tweens driven by
 * a TweenManager. The fixture owns one position that the tweens read and write through lambdas,
 * and advances time in fixed steps while recording that position. Most tween tests use linear
 * easing through this setup, so a recorded index maps directly to a point on the curve. Shake
 * tests seed the manager's random source where reproducible swings matter, and set the seed before
 * creating the tween.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/JumpTween.h"
#include "engine/tween/MotionCurves.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::V3;

class MotionTweenTest : public ::testing::Test {
protected:
    // A power of two, so steps add up without rounding: eight make exactly 1 s and the last frame
    // lands on the end of a one-second tween.
    static constexpr float kStep = 0.125f;

    // The lambdas capture the fixture, so a tween made with them must not be updated after the
    // fixture is gone.
    auto Get() {
        return [this] { return pos; };
    }
    auto Set() {
        return [this](const V3& v) { pos = v; };
    }
    TweenTarget Target() { return {&pos, nullptr}; }

    // Positions after each frame until the tween is gone.
    std::vector<V3> Run(int frames) {
        std::vector<V3> seen;
        // Entry i is the position after (i + 1) * 0.125 s, so seen[1] is 0.25 s and seen[7] is 1
        // s. The loop runs the full count even if the tween ends earlier; later entries then
        // repeat the resting position.
        for (int i = 0; i < frames; ++i) {
            tweens.Update(kStep);
            seen.push_back(pos);
        }
        return seen;
    }

    TweenManager tweens;
    V3 pos{10, 20, 0};
};

struct WaveCase {
    float t;
    int halfSwings;
    float elasticity;
    float expected;
};

// The expected values follow one rule: with k half-swings already finished, the next peaks at 1 -
// k / halfSwings, and odd k goes backwards, scaled by elasticity. For t 0.75 and 2 half-swings, k
// is 1 and the middle of that swing gives -(1 - 1/2) = -0.5.
TEST(MotionCurvesTest, PunchWaveSwingsOutThenBackWithElasticity) {
    const WaveCase cases[] = {
        {0.5f, 1, 1, 1.0f},    // a single pulse reaches the full punch
        {0.25f, 2, 1, 1.0f},   // first half-swing
        {0.75f, 2, 1, -0.5f},  // second one goes back, smaller
        {0.75f, 2, 0, 0.0f},   // without elasticity it never goes back past the start
        {0.75f, 2, 2, -0.5f},  // elasticity above 1 acts as 1
        {0.5f, 4, 1, 0.0f},    // between half-swings
        {0.625f, 4, 1, 0.5f},  // third half-swing: 1 - 2/4
        {0.0f, 4, 1, 0.0f},   {1.0f, 4, 1, 0.0f},
    };
    for (const WaveCase& c : cases) {
        EXPECT_NEAR(MotionCurves::PunchWave(c.t, c.halfSwings, c.elasticity), c.expected, 1e-6)
            << "t " << c.t << " h " << c.halfSwings << " e " << c.elasticity;
    }
}

// The count is vibrato times duration, 10 * 0.5 = 5, but at least 1, so short, zero or negative
// settings still give one pulse.
TEST(MotionCurvesTest, PunchHalfSwingsFollowVibratoAndDuration) {
    EXPECT_EQ(MotionCurves::PunchHalfSwings(10, 0.2f), 2);
    EXPECT_EQ(MotionCurves::PunchHalfSwings(10, 0.5f), 5);
    EXPECT_EQ(MotionCurves::PunchHalfSwings(1, 0.3f), 1);
    EXPECT_EQ(MotionCurves::PunchHalfSwings(0, 1.0f), 1);
    EXPECT_EQ(MotionCurves::PunchHalfSwings(-5, 1.0f), 1);
}

// Each hop is the parabola 4u(1 - u), with u the fraction of that hop. At t 0.25 a single jump has
// u = 0.25 and height 0.75, while with two jumps u is 0.5, the top.
TEST(MotionCurvesTest, JumpArcHopsAndLands) {
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(0.5f, 1), 1);
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(0.25f, 1), 0.75f);
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(0.25f, 2), 1);
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(0.5f, 2), 0);
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(1.0f, 3), 0);
    EXPECT_FLOAT_EQ(MotionCurves::JumpArc(0.5f, 0), 1);  // fewer than one jump counts as one
}

TEST_F(MotionTweenTest, PunchPeaksAtThePunchAndEndsWhereItStarted) {
    tweens.Create<PunchTween<V3>>(Target(), Get(), Set(), V3{0.3f, 0.3f, 0.3f}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    // The ninth frame runs after the tween has ended at seen[7], showing that nothing moves the
    // position afterwards.
    const auto seen = Run(9);
    EXPECT_NEAR(seen[1].x, 10.3f, 1e-5);   // t 0.25: top of the first half-swing
    EXPECT_NEAR(seen[5].y, 19.85f, 1e-5);  // t 0.75: back past the start by half
    EXPECT_EQ(seen[7], (V3{10, 20, 0}));
    EXPECT_EQ(pos, (V3{10, 20, 0}));
}

TEST_F(MotionTweenTest, JumpHopsAlongYAndLandsOnTheTarget) {
    tweens.Create<JumpTween<V3>>(Target(), Get(), Set(), V3{30, 20, 0}, 5.0f, 2, 1.0f).SetEase(Ease::Linear);
    const auto seen = Run(8);
    // A quarter of the way from 10 to 30 is 15, and the first of two hops is then at its full
    // height of 5 above y 20.
    EXPECT_NEAR(seen[1].x, 15, 1e-5);
    EXPECT_NEAR(seen[1].y, 25, 1e-5);  // top of the first hop
    EXPECT_NEAR(seen[3].y, 20, 1e-5);  // touching down between hops
    EXPECT_NEAR(seen[5].y, 25, 1e-5);
    EXPECT_EQ(seen[7], (V3{30, 20, 0}));
}

class ShakeTest : public MotionTweenTest {
protected:
    // The shake lasts 2 s, or 16 frames, so the default 17 go one past the end and seen[15] is the
    // landing.
    std::vector<V3> Shake(V3 strength, ShakeOptions options, int frames = 17) {
        tweens.Create<ShakeTween<V3>>(Target(), Get(), Set(), strength, 2.0f, options).SetEase(Ease::Linear);
        return Run(frames);
    }
};

TEST_F(ShakeTest, StaysWithinTheStrengthAndReturnsToTheStart) {
    tweens.SetRandomSeed(7);
    const auto seen = Shake({40, 40, 0}, ShakeOptions{50, 90, false, true});
    // Guards against a shake that stays still, which would satisfy all the limits above it.
    bool moved = false;
    for (const V3& v : seen) {
        EXPECT_LE(std::abs(v.x - 10), 40.0001f);
        EXPECT_LE(std::abs(v.y - 20), 40.0001f);
        EXPECT_EQ(v.z, 0);
        moved = moved || !(v == V3{10, 20, 0});
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(seen[15], (V3{10, 20, 0}));
}

TEST_F(ShakeTest, FadingOutShrinksTheLateSwings) {
    tweens.SetRandomSeed(11);
    const auto seen = Shake({40, 40, 0}, ShakeOptions{50, 90, false, true});
    // Frame 11 is 1.5 s into the 2 s shake. From there the offset must stay within 14.4 of the
    // full 40.
    for (std::size_t i = 11; i < seen.size(); ++i) {  // the last third
        EXPECT_LE(std::hypot(seen[i].x - 10, seen[i].y - 20), 40 * 0.36f) << "frame " << i;
    }
}

TEST_F(ShakeTest, SnappingGivesWholeNumbers) {
    // A fractional start shows that the final position is rounded, not just the offset: 10.5 plus
    // a whole offset would fail.
    pos = {10.5f, 20.25f, 0};
    // Fifteen frames end at 1.875 s, before the shake lands, so the landing on the fractional
    // start stays out of the check.
    const auto seen = Shake({7, 7, 7}, ShakeOptions{50, 90, true, false}, 15);
    for (const V3& v : seen) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
        EXPECT_EQ(v.z, std::round(v.z));
    }
}

TEST_F(ShakeTest, WithoutRandomnessEachSwingReversesThePrevious) {
    // 8 direction changes per second: each 1/8 s frame lands on a swing's end.
    const auto seen = Shake({8, 8, 0}, ShakeOptions{8, 0, false, false});
    // Stops at the pair of frames 13 and 14. Frame 15 is the landing on the start, not another
    // reversed swing.
    for (int i = 0; i + 1 < 15; ++i) {
        const V3 d0 = seen[i] - V3{10, 20, 0};
        const V3 d1 = seen[i + 1] - V3{10, 20, 0};
        EXPECT_NEAR(d0.x, -d1.x, 1e-4);
        EXPECT_NEAR(d0.y, -d1.y, 1e-4);
    }
}

TEST_F(ShakeTest, TheSameSeedShakesTheSameWay) {
    tweens.SetRandomSeed(3);
    const auto first = Shake({5, 5, 5}, {});
    // The first shake has finished within its 17 frames, so nothing else writes the position. Both
    // the start and the seed must be restored for exact equality.
    pos = {10, 20, 0};
    tweens.SetRandomSeed(3);
    const auto second = Shake({5, 5, 5}, {});
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
