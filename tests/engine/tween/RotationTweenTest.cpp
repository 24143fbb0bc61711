/*
 * Runs one-second linear rotation tweens over Euler angles and checks them halfway and at the end.
 * The midpoint carries the proof: a short and a long turn can share both ends and differ only in
 * between.
 */
#include "engine/tween/RotationTween.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::V3;

struct TurnCase {
    const char* name;
    RotateMode mode;
    V3 from, to;
    V3 halfway;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class RotationTweenTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotationTweenTest, TurnsTheWayAskedAndLandsOnTheAnglesAskedFor) {
    const TurnCase& c = GetParam();
    TweenManager tweens;
    V3 euler = c.from;
    tweens
        .Create<RotationTween<V3>>(
            TweenTarget{}, [&] { return euler; }, [&](const V3& v) { euler = v; }, c.to, 1.0f, c.mode)
        .SetEase(Ease::Linear);
    tweens.Update(0.5f);
    EXPECT_NEAR(euler.x, c.halfway.x, 1e-4);
    EXPECT_NEAR(euler.y, c.halfway.y, 1e-4);
    EXPECT_NEAR(euler.z, c.halfway.z, 1e-4);
    tweens.Update(0.5f);
    // Compared exactly, unlike the midpoint: the short turn from 350 to 10 passes 360 halfway, yet
    // its last step must store 10, not the equivalent 370.
    EXPECT_EQ(euler, c.to);
}

// Shortest turns at most half a circle: 0 to 540 is a turn of 180, so halfway is 90. Whole keeps
// the plain difference: 350 to 10 is -340, so halfway is 180.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotationTweenTest,
    ::testing::Values(TurnCase{"ShortAcrossZero", RotateMode::Shortest, {0, 0, 350}, {0, 0, 10}, {0, 0, 360}},
                      TurnCase{"ShortNegative", RotateMode::Shortest, {0, 0, 0}, {0, 0, -10}, {0, 0, -5}},
                      TurnCase{"ShortFromFarAngles", RotateMode::Shortest, {0, 0, 0}, {0, 0, 540}, {0, 0, 90}},
                      TurnCase{"WholeTwice", RotateMode::Whole, {0, 0, 0}, {0, 0, 720}, {0, 0, 360}},
                      TurnCase{"WholeBack", RotateMode::Whole, {0, -72, 0}, {0, 0, 0}, {0, -36, 0}},
                      TurnCase{"WholeLongWay", RotateMode::Whole, {0, 0, 350}, {0, 0, 10}, {0, 0, 180}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
