/*
 * Checks rotation about an axis, crossing of segments and projection onto lines with small cases
 * that can be worked out by hand. Most inputs lie in the plane z = 0. Results are compared within
 * a tolerance, as they pass through trigonometry and divisions.
 */
#include "foundation/random/Math3d.h"

#include <gtest/gtest.h>

using NxaUtils::Math3d;
using NxaUtils::Vector2;
using NxaUtils::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Math3d, RotateRoundTurnsAboutAnAxisThroughTheCentre) {
    ExpectNear(Math3d::RotateRound({0, 0, 1}, {0, 0, 0}, {0, 1, 0}, 90), {1, 0, 0});
    // The point is turned relative to the centre: its offset (1, 0, 0) becomes (-1, 0, 0), and
    // adding the centre back gives the origin.
    ExpectNear(Math3d::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 180), {0, 0, 0});
    ExpectNear(Math3d::RotateRound({1, 1, 0}, {0, 0, 0}, {0, 0, 5}, 90), {-1, 1, 0});  // axis length ignored
    ExpectNear(Math3d::RotateRound({3, 4, 5}, {1, 1, 1}, {0, 0, 0}, 90), {3, 4, 5});   // no axis, no turn
}

// Both segments have to reach the crossing. In the second case the lines meet at (1.5, 1.5), which
// is on the second segment but past the first one's end at (1, 1).
TEST(Math3d, LineIntersectionTest) {
    EXPECT_TRUE(Math3d::IsLineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(Math3d::IsLineLineIntersection({0, 0}, {1, 1}, {0, 3}, {3, 0}));  // lines cross beyond the first
    EXPECT_FALSE(Math3d::IsLineLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}));  // parallel
    EXPECT_TRUE(Math3d::IsLineLineIntersection({0, 0}, {2, 0}, {2, -1}, {2, 1}));  // touching at an end
}

// The first three cases cover two sloped lines, a vertical with a sloped one, and a horizontal
// with a vertical one. A vertical line has no finite slope, so it cannot go through a formula
// built on slopes.
TEST(Math3d, LineIntersectionPoint) {
    ExpectNear(Math3d::LineLineIntersectionPoint({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}), {1, 1, 0});
    ExpectNear(Math3d::LineLineIntersectionPoint({1, -1, 0}, {1, 3, 0}, {0, 0, 0}, {4, 2, 0}), {1, 0.5f, 0});
    ExpectNear(Math3d::LineLineIntersectionPoint({0, 1, 0}, {4, 1, 0}, {2, -1, 0}, {2, 5, 0}), {2, 1, 0});
    // Both vertical, both horizontal, parallel, or crossing outside a segment: zero.
    ExpectNear(Math3d::LineLineIntersectionPoint({1, 0, 0}, {1, 2, 0}, {3, 0, 0}, {3, 2, 0}), {});
    ExpectNear(Math3d::LineLineIntersectionPoint({0, 1, 0}, {2, 1, 0}, {0, 3, 0}, {2, 3, 0}), {});
    ExpectNear(Math3d::LineLineIntersectionPoint({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}), {});
    // The lines meet at (3, 3), past the end of the first segment. A zero result alone does not
    // tell "no crossing" from a crossing at the origin.
    ExpectNear(Math3d::LineLineIntersectionPoint({0, 0, 0}, {1, 1, 0}, {0, 6, 0}, {6, 0, 0}), {});
}

TEST(Math3d, ProjectionsOntoLinesAndSegments) {
    // The line form takes a point and a direction, while the segment form below takes two end
    // points.
    ExpectNear(Math3d::ProjectPointOnLine({0, 0, 0}, {1, 0, 0}, {3, 4, 0}), {3, 0, 0});
    struct Case {
        Vector3 point;
        int side;
        Vector3 projected;
    };
    // Side 0 lies within the segment, 1 before its first end and 2 past its second. The ends
    // differ: the second one still counts as within. The projected point is the same either way,
    // since sides 1 and 2 give the nearer end.
    const Case cases[] = {
        {{1, 5, 0}, 0, {1, 0, 0}},  {{-2, 1, 0}, 1, {0, 0, 0}},
        {{0, 3, 0}, 1, {0, 0, 0}},  // exactly at the first end counts as before it
        {{7, -1, 0}, 2, {4, 0, 0}}, {{4, 1, 0}, 0, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        // The side test gets a point that is already on the line, so the case's point is projected
        // first.
        const Vector3 q = Math3d::ProjectPointOnLine({0, 0, 0}, {1, 0, 0}, c.point);
        EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {4, 0, 0}, q), c.side);
        ExpectNear(Math3d::ProjectPointOnLineSegment({0, 0, 0}, {4, 0, 0}, c.point), c.projected);
    }
}
