/*
 * Compares the engine's easing curves with reference formulas kept in one table. The tests walk
 * that table, asking EaseValue for a float result and the paired formula for a double one, so a
 * curve is covered once it has a row. Interior points are compared with a tolerance, while the two
 * ends, inputs outside 0 to 1 and NaN must give exact results. The names go through EaseName and
 * EaseFromName in both directions using the same rows.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// c1 sets how far the Back curves overshoot. c3 being c1 + 1 makes InBack end at c3 - c1 = 1 and
// OutBack start at 1 - c3 + c1 = 0.
constexpr double c1 = 1.70158;
constexpr double c2 = c1 * 1.525;
constexpr double c3 = c1 + 1;
// One full sine cycle takes 3 units of x * 10, or 0.3 of the curve. At x = 1 InElastic has
// sin(-0.75 * c4) = sin(-pi / 2) = -1, which its leading minus turns into 1.
constexpr double c4 = 2 * kPi / 3;
// Chosen so the halves of InOutElastic meet: at x = 0.5 the angle is -1.125 * c5 = -pi / 2, and
// both branches give 0.5.
constexpr double c5 = 2 * kPi / 4.5;

// The standard formulas of the published curves, written out independently of tweeny.
double OutBounce(double x) {
    // n1 is d1 squared, so the first parabola reaches exactly 1 at x = 1 / d1. Each later arc also
    // starts from 1: at x = 1 / d1 the second gives 0.25 + 0.75, at 2 / d1 the third gives 0.0625
    // + 0.9375.
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * (x - 1.5 / d1) * (x - 1.5 / d1) + 0.75;
    if (x < 2.5 / d1) return n1 * (x - 2.25 / d1) * (x - 2.25 / d1) + 0.9375;
    return n1 * (x - 2.625 / d1) * (x - 2.625 / d1) + 0.984375;
}

struct Curve {
    Ease ease;
    // Works in double, so rounding here is far below the float error being tolerated.
    std::function<double(double)> formula;
};

// A curve without a row is skipped silently by the tests, so a new Ease value needs one here.
// Split formulas use x < 0.5, which sends the sample 0.5 to the second half.
const Curve kCurves[] = {
    {Ease::Linear, [](double x) { return x; }},
    {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, [](double x) { return x * x; }},
    {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, [](double x) { return x * x * x; }},
    {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo,
     [](double x) { return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2; }},
    {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc,
     [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InElastic, [](double x) { return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4); }},
    {Ease::OutElastic, [](double x) { return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1; }},
    {Ease::InOutElastic,
     [](double x) {
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {Ease::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
    {Ease::OutBack, [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
    {Ease::InOutBack,
     [](double x) {
         // Both halves give 0.5 in the middle: the first is ((c2 + 1) - c2) / 2, the second (-(c2
         // + 1) + c2 + 2) / 2.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
     }},
    {Ease::InBounce, [](double x) { return 1 - OutBounce(1 - x); }},
    {Ease::OutBounce, [](double x) { return OutBounce(x); }},
    {Ease::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
};

TEST(EaseTest, EveryNamedCurveMatchesItsFormulaAtSamplePoints) {
    for (const Curve& c : kCurves) {
        // 0 and 1 are left out because the next test holds them to exact equality.
        for (double x : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9}) {
            EXPECT_NEAR(EaseValue(c.ease, static_cast<float>(x)), c.formula(x), 2e-5)
                << EaseName(c.ease) << " at " << x;
        }
    }
}

// Exact ends matter because several formulas only come close in float, through sines or powers.
// NaN needs its own check since it compares false with both limits and can slip through a plain
// clamp; it must count as 0.
TEST(EaseTest, EndsAreExactAndOutsideIsClamped) {
    for (const Curve& c : kCurves) {
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << EaseName(c.ease);
        EXPECT_EQ(EaseValue(c.ease, std::nanf("")), 0.0f) << EaseName(c.ease);
    }
}

// Clamping applies to the input, not the result. By the formulas InBack gives about -0.046 at 0.2,
// OutBack about 1.046 at 0.8, and OutElastic 1 + 0.5 * sin(pi / 6) = 1.25 at 0.1.
TEST(EaseTest, OvershootingCurvesLeaveTheUnitRange) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (const Curve& c : kCurves) {
        // An unrecognized name yields an empty optional, which compares unequal to every curve.
        EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
    }
    EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
    EXPECT_EQ(EaseFromName("InOutBounce"), Ease::InOutBounce);
    // Lookup is case-sensitive.
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
