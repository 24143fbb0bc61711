/*
 * Builds quadtrees over points and checks how nodes split, which leaves a query returns, and how
 * nodes travel to and from the shared node pool. The constructor takes the bounds, the number of
 * bodies a leaf may hold and the deepest level. A leaf that goes over its capacity takes four
 * children and passes its bodies down, so bodies are found in leaves only. The tree keeps pointers
 * to the bodies, so a test's points have to stay in place while the tree is in use.
 */
#include "foundation/quadtree/QuadTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/world/Gizmos.h"

namespace NxaUtils {
namespace {

using engine::Rect;
using engine::Vector2;
using Body = QuadTree::IQuadTreeBody;

struct Point : Body {
    Vector2 at;
    explicit Point(Vector2 p) : at(p) {}
    Vector2 Position() const override { return at; }
};

// A leaf returns itself; other nodes join the lists of their children 0 to 3, so the result covers
// the whole tree in child order.
std::vector<const QuadTree*> Leaves(const QuadTree& t) {
    if (t.isLeaf()) return {&t};
    std::vector<const QuadTree*> out;
    for (int k = 0; k < 4; ++k) {
        auto sub = Leaves(*t.child(k));
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Counts in the leaves alone, so a body left behind in an inner node, or stored in two leaves,
// shows up as a wrong total.
int Bodies(const QuadTree& t) {
    int n = 0;
    for (const QuadTree* l : Leaves(t)) n += static_cast<int>(l->bodies().size());
    return n;
}

TEST(QuadTreeTest, TheSeventhBodySplitsTheRootAndMovesAllSeven) {
    QuadTree root({0, 0, 100, 100}, 6, 6);
    std::vector<Point> points;
    // All points are made before the first AddBody, because a growing vector would move them and
    // leave the tree with dangling pointers.
    for (int k = 0; k < 7; ++k) points.emplace_back(Vector2{10.0f + k * 12, 10.0f + k * 11});
    for (int k = 0; k < 6; ++k) root.AddBody(&points[k]);
    EXPECT_TRUE(root.isLeaf());
    root.AddBody(&points[6]);
    ASSERT_FALSE(root.isLeaf());
    EXPECT_TRUE(root.bodies().empty());
    EXPECT_EQ(Bodies(root), 7);
    // Children run from low x, low y over high x, low y and high x, high y to low x, high y.
    // Points 0 to 3, up to (46, 43), fall into the first quarter and points 4 to 6, from (58, 54),
    // into the third, so no child goes over 6 and the splitting stops at level 1.
    const Rect quarters[] = {{0, 0, 50, 50}, {50, 0, 50, 50}, {50, 50, 50, 50}, {0, 50, 50, 50}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(root.child(k)->bounds(), quarters[k]);
        EXPECT_EQ(root.child(k)->level(), 1);
        EXPECT_EQ(root.child(k)->parent(), &root);
        for (const Body* b : root.child(k)->bodies()) EXPECT_EQ(root.GetQuadrant(b->Position()), root.child(k));
    }
}

// Identical points cannot be separated: each split sends all seven into the same quarter, where
// they split again. The side halves from 64 to 1 at level 6, and there the leaf takes bodies
// beyond its capacity of 6, which keeps the recursion finite.
TEST(QuadTreeTest, ANodeAtTheDeepestLevelNeverSplits) {
    QuadTree root({0, 0, 64, 64}, 6, 6);
    std::vector<Point> points(200, Point({1, 1}));  // all in one spot
    for (Point& p : points) root.AddBody(&p);
    const QuadTree* leaf = root.GetLowestChild({1, 1});
    EXPECT_EQ(leaf->level(), 6);
    EXPECT_EQ(leaf->bodies().size(), 200u);
    EXPECT_EQ(Bodies(root), 200);
}

TEST(QuadTreeTest, PointsOnTheCentreLinesGoLowOrLeft) {
    // A capacity of 1 makes the second body split the root, which GetQuadrant needs in order to
    // have children to choose from.
    QuadTree root({0, 0, 100, 100}, 1, 6);
    Point a({10, 10}), b({90, 90});
    root.AddBody(&a);
    root.AddBody(&b);
    ASSERT_FALSE(root.isLeaf());
    struct Case {
        Vector2 p;
        int quarter;
    };
    // Only a coordinate strictly above the centre goes to the high side. Bounds are not checked,
    // so a point outside the root still gets the quarter on its side: (-5, 200) goes to child 3.
    const Case cases[] = {{{50, 80}, 3}, {{50, 20}, 0}, {{80, 50}, 1},  {{20, 50}, 0},
                          {{50, 50}, 0}, {{51, 51}, 2}, {{-5, 200}, 3}, {{300, -1}, 1}};
    for (const Case& c : cases) EXPECT_EQ(root.GetQuadrant(c.p), root.child(c.quarter)) << c.p.x << ", " << c.p.y;
}

TEST(QuadTreeTest, CircleQueriesUseTheCornerTest) {
    QuadTree node({0, 0, 10, 10}, 6, 6);
    struct Case {
        Vector2 c;
        float r;
        bool touches;
    };
    // Centre (5, 5), half size 5: (13, 13) lies 3 + 3 beyond a corner, sqrt(18) = 4.243 away.
    const Case cases[] = {
        {{5, 5}, 1, true},       {{12, 5}, 2.5f, true}, {{12, 5}, 1.9f, false},  {{13, 13}, 4.2f, false},
        {{13, 13}, 4.25f, true}, {{-3, -4}, 5, true},   {{-3, -4}, 4.9f, false}, {{5, 20}, 9.9f, false},
    };
    // Touching counts as overlap: the corner (0, 0) is exactly 5 away from (-3, -4), so radius 5
    // passes and 4.9 fails. Beside an edge the plain distance decides: (12, 5) is 2 away from x =
    // 10.
    for (const Case& c : cases)
        EXPECT_EQ(node.ContainsCircle(c.c, c.r), c.touches) << c.c.x << ", " << c.c.y << " r " << c.r;
    // Rectangles sharing only an edge do not overlap.
    EXPECT_FALSE(node.ContainsRect({10, 0, 5, 5}));
    EXPECT_TRUE(node.ContainsRect({9.9f, 0, 5, 5}));
}

// A query does not filter single bodies: it returns the full content of the leaves that the shape
// touches, so callers have to test the distance themselves. The check runs both ways, against the
// touched leaves and against the points inside the shape.
TEST(QuadTreeTest, QueriesReturnEveryBodyOfTheTouchedLeavesAsABruteForceScanFinds) {
    std::mt19937 gen(1234);
    std::uniform_real_distribution<float> u(0, 100);
    std::vector<Point> points;
    for (int k = 0; k < 500; ++k) points.emplace_back(Vector2{u(gen), u(gen)});
    QuadTree root({0, 0, 100, 100}, 6, 6);
    for (Point& p : points) root.AddBody(&p);
    ASSERT_EQ(Bodies(root), 500);
    // Collected after the last AddBody, since a later split would turn some of these leaves into
    // inner nodes.
    const auto leaves = Leaves(root);
    for (int q = 0; q < 200; ++q) {
        // Within braces the draws are made from left to right, so x is drawn before y with any
        // compiler; function arguments have no such order.
        const Vector2 c{u(gen), u(gen)};
        const float r = u(gen) / 8;
        // The shift by -10 lets rectangles stick out of the tree on the low sides, and sides of up
        // to 25 do the same on the high sides.
        const Rect rect{u(gen) - 10, u(gen) - 10, u(gen) / 4, u(gen) / 4};
        for (bool circle : {true, false}) {
            const auto& got = circle ? root.GetBodies(c, r) : root.GetBodies(rect);
            // A multiset keeps duplicates, so a body returned twice fails the comparison.
            std::multiset<const Body*> result(got.begin(), got.end());
            std::multiset<const Body*> expected;
            for (const QuadTree* leaf : leaves)
                if (circle ? leaf->ContainsCircle(c, r) : leaf->ContainsRect(rect))
                    expected.insert(leaf->bodies().begin(), leaf->bodies().end());
            ASSERT_EQ(result, expected) << "query " << q << (circle ? " circle" : " rect");
            // No body inside the shape is missed.
            for (const Point& p : points) {
                // The edge rules match the node tests: a circle includes its rim, a rectangle
                // leaves out its edges.
                const bool inside = circle ? Vector2::Distance(p.at, c) <= r
                                           : p.at.x > rect.xMin() && p.at.x < rect.xMax() && p.at.y > rect.yMin() &&
                                                 p.at.y < rect.yMax();
                if (inside) {
                    ASSERT_EQ(result.count(&p), 1u);
                }
            }
        }
    }
}

// A query returns a reference to a list that the next query on the same node refills, whatever its
// shape. Results that are needed for longer must be copied first.
TEST(QuadTreeTest, TwoQueriesOnANodeShareOneListHoldingTheSecondResult) {
    QuadTree root({0, 0, 100, 100}, 1, 6);
    Point a({10, 10}), b({90, 90});
    root.AddBody(&a);
    root.AddBody(&b);
    const auto& first = root.GetBodies(Vector2{10, 10}, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], &a);
    const auto& second = root.GetBodies(Rect{80, 80, 15, 15});
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], &b);
}

TEST(QuadTreeTest, ClearingReturnsNodesToThePoolAndRebuildingReusesThem) {
    // The node pool is static and shared by all trees, so it is brought to its full 1024 before
    // anything is counted.
    QuadTree::QuadTreePool::Init();
    const int full = QuadTree::QuadTreePool::Count();
    EXPECT_EQ(full, 1024);
    QuadTree root({0, 0, 100, 100}, 2, 6);
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(0, 100);
    std::vector<Point> points;
    for (int k = 0; k < 100; ++k) points.emplace_back(Vector2{u(gen), u(gen)});
    for (Point& p : points) root.AddBody(&p);
    const int used = full - QuadTree::QuadTreePool::Count();
    EXPECT_GT(used, 0);
    // Nodes leave the pool four at a time, one set for each split. The root was made by the test
    // and is not part of the count.
    EXPECT_EQ(used % 4, 0);
    root.Clear();
    EXPECT_TRUE(root.isLeaf());
    EXPECT_TRUE(root.bodies().empty());
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), full);
    for (Point& p : points) root.AddBody(&p);
    // The same points in the same order lead to the same splits, so the second build takes exactly
    // as many nodes as the first.
    EXPECT_EQ(full - QuadTree::QuadTreePool::Count(), used);
    EXPECT_EQ(Bodies(root), 100);
}

// At exactly 1024 one more node is still accepted; the second and third find 1025 and are not
// kept. Null adds nothing.
TEST(QuadTreeTest, ThePoolKeepsAtMostOneNodeOverItsSize) {
    QuadTree::QuadTreePool::Init();
    for (int k = 0; k < 3; ++k)
        QuadTree::QuadTreePool::PoolQuadTree(std::make_unique<QuadTree>(Rect{0, 0, 1, 1}, 6, 6));
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), 1025);
    QuadTree::QuadTreePool::PoolQuadTree(nullptr);
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), 1025);
}

TEST(QuadTreeTest, GizmosOutlineEveryNodeInTheGroundPlaneDeepestFirst) {
    // The line count below takes in everything drawn, so the test starts from a fresh engine.
    engine::Engine::Reset();
    QuadTree root({0, 0, 100, 100}, 1, 6);
    // One body in A, two in B: B splits again, A does not.
    Point a({10, 10}), b1({60, 10}), b2({90, 40});
    // The second point splits the root. The third joins b1 in B, whose centre is (75, 25), so b1
    // and b2 land in opposite quarters and B splits just once. That makes 1 + 4 + 4 nodes.
    for (Point* p : {&a, &b1, &b2}) root.AddBody(p);
    ASSERT_FALSE(root.child(1)->isLeaf());
    ASSERT_TRUE(root.child(0)->isLeaf());
    root.DrawGizmos();
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 36u);  // nine nodes, four edges each
    for (const auto& l : lines) {
        EXPECT_FLOAT_EQ(l.from.y, 0.1f);
        EXPECT_EQ(l.color, (engine::Color{0, 1, 1, 1}));
    }
    // B's four quarters (25 wide) come before A, B, C and D (50 wide), the root (100) last.
    auto width = [&](size_t k) {
        // The tree's y is drawn as z, at a constant height. Each edge runs along one axis, so one
        // of the differences is 0 and the larger one is the length.
        return std::max(std::fabs(lines[k].to.x - lines[k].from.x), std::fabs(lines[k].to.z - lines[k].from.z));
    };
    for (size_t k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(width(k), 25) << k;
    for (size_t k = 16; k < 32; ++k) EXPECT_FLOAT_EQ(width(k), 50) << k;
    for (size_t k = 32; k < 36; ++k) EXPECT_FLOAT_EQ(width(k), 100) << k;
}

}  // namespace
}  // namespace NxaUtils
