/*
 * Checks the scalar helpers for mapping, snapping, wrapping, percentages and averages, mostly at
 * the values where rounding, an empty range or an empty list decides the result. The helpers are
 * static and keep nothing between calls.
 */
#include "foundation/random/MathTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using NxaUtils::MathTool;

TEST(MathTool, MapIsLinearAndUnclamped) {
    // 5 is half of 0 to 10 and gives 150. An input beyond the range carries on along the same
    // line, and the output range may run downwards.
    EXPECT_FLOAT_EQ(MathTool::Map(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150);
    EXPECT_FLOAT_EQ(MathTool::Map(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300);
    EXPECT_FLOAT_EQ(MathTool::Map(0.0f, 0.0f, 10.0f, 200.0f, 100.0f), 200);
    // Integer form rounds halves to even.
    EXPECT_EQ(MathTool::Map(1, 0, 4, 0, 10), 2);  // 2.5
    EXPECT_EQ(MathTool::Map(3, 0, 4, 0, 10), 8);  // 7.5
    EXPECT_EQ(MathTool::Map(1, 0, 3, 0, 10), 3);  // 3.33
}

// Zero and above give 1 + x, below zero gives 1 / (1 - x): -3 becomes 1 / 4, so the factor stays
// positive.
TEST(MathTool, MapScaler) {
    EXPECT_FLOAT_EQ(MathTool::MapScaler(2), 3);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(0), 1);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(-3), 0.25f);
}

TEST(MathTool, Snapping) {
    struct Case {
        float input, gap, start, nearest, floor, ceil;
    };
    // The grid is start + k * gap: with gap 5 and start 1 it holds 1, 6, 11, so 7 snaps to 6.
    // Halves go to the even step, hence 2.5 to 2 but 3.5 to 4. A gap of 0 returns the input.
    const Case cases[] = {
        {2.5f, 1, 0, 2, 2, 3}, {3.5f, 1, 0, 4, 3, 4},     {7, 0, 0, 7, 7, 7},
        {7, 5, 1, 6, 6, 11},   {-2.5f, 1, 0, -2, -3, -2}, {4.2f, 0.5f, 0.1f, 4.1f, 4.1f, 4.6f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MathTool::SnapTo(c.input, c.gap, c.start), c.nearest, 1e-5f) << c.input;
        EXPECT_NEAR(MathTool::SnapToFloor(c.input, c.gap, c.start), c.floor, 1e-5f) << c.input;
        EXPECT_NEAR(MathTool::SnapToCeil(c.input, c.gap, c.start), c.ceil, 1e-5f) << c.input;
    }
}

// The arguments are value, lower and upper bound, the upper one excluded: 12 in 2 to 5 is 2 + 10
// mod 3 = 3. An empty range gives 0, even if 0 is outside it.
TEST(MathTool, Wrap) {
    EXPECT_EQ(MathTool::Wrap(-1, 0, 5), 4);
    EXPECT_EQ(MathTool::Wrap(7, 2, 2), 0);
    EXPECT_EQ(MathTool::Wrap(12, 2, 5), 3);
    EXPECT_EQ(MathTool::Wrap(5, 0, 5), 0);
    EXPECT_FLOAT_EQ(MathTool::Wrap(-1.0f, 0.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(MathTool::Wrap(7.5f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathTool::Wrap(370.0f, 0.0f, 360.0f), 10.0f);
    // Adding the range to so small a negative number rounds to exactly 1 in float, which is the
    // excluded bound.
    const float tiny = MathTool::Wrap(-1e-9f, 0.0f, 1.0f);
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 1.0f);
}

TEST(MathTool, Percent) {
    EXPECT_FLOAT_EQ(MathTool::Percent(11, 10, 0), 1);
    EXPECT_FLOAT_EQ(MathTool::Percent(1, 5, 6), 1);  // b below start
    EXPECT_FLOAT_EQ(MathTool::Percent(1, 10, 2), 0);
    // (6 - 2) / 10; the result is held between 0 and 1.
    EXPECT_FLOAT_EQ(MathTool::Percent(6, 10, 2), 0.4f);  // divided by b, not by b - start
}

TEST(MathTool, Average) {
    EXPECT_FLOAT_EQ(MathTool::Average(std::vector<float>{1, 2, 4}), 7.0f / 3);
    EXPECT_TRUE(std::isnan(MathTool::Average(std::vector<float>{})));
    EXPECT_EQ(MathTool::Average(std::vector<int>{1, 2, 4}), 2);
    // Integer averages are cut towards zero: -7 / 2 gives -3.
    EXPECT_EQ(MathTool::Average(std::vector<int>{-3, -4}), -3);
    EXPECT_EQ(MathTool::Average(std::vector<int>{}), 0);
    // The sum does not fit an int, so it has to be built up in a wider type.
    EXPECT_EQ(MathTool::Average(std::vector<int>{2147483647, 2147483647}), 2147483647);
}
