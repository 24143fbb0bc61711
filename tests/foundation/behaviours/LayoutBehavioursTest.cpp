// The child layouts: line, circle, hexagon and the 3-D shape tool.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "foundation/behaviours/Bhv3DShapeLayout.h"
#include "foundation/behaviours/BhvCircleLayout.h"
#include "foundation/behaviours/BhvHexLayout.h"
#include "foundation/behaviours/BhvLineLayout.h"

namespace NxaUtils {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The layouts work on whatever children the object has, so tests create the children first and add
// the layout component afterwards.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() { engine::Engine::Reset(); }
    ~LayoutTest() override { engine::Engine::Reset(); }
    // Puts the parent at a world position and hangs n children under it. Tests move the parent off
    // the origin to show that a layout is relative to its parent.
    GameObject* WithChildren(int n, Vector3 at = {}) {
        GameObject* go = GameObject::Create("layout");
        go->transform().SetPosition(at);
        for (int k = 0; k < n; ++k) GameObject::Create("child", &go->transform());
        return go;
    }
    engine::FixedStepDriver driver{1.0f / 60.0f};
};

TEST_F(LayoutTest, ALineCentresItsActiveChildrenAndHidesTheRest) {
    struct Case {
        int count;
        float pivot;
        std::vector<float> at;
    };
    // The size of the expected list is also the number of children that should be shown. Asking
    // for 9 with only five children gives 5. Pivot 0 starts three children on the parent itself,
    // while pivot 1 ends four children half a step short of it, at -0.5.
    const Case cases[] = {
        {4, 0.5f, {-1.5f, -0.5f, 0.5f, 1.5f}}, {3, 0.5f, {-1, 0, 1}},        {1, 0.5f, {0}}, {3, 0, {0, 1, 2}},
        {4, 1, {-3.5f, -2.5f, -1.5f, -0.5f}},  {9, 0.5f, {-2, -1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        GameObject* go = WithChildren(5, {10, 0, 0});
        auto& line = go->AddComponent<BhvLineLayout>();
        line.direction = {2, 0, 0};  // normalised: one grid size per step
        line.pivot = c.pivot;
        // Must place and hide the children at once, since no frame runs before the checks.
        line.SetCount(c.count);
        EXPECT_EQ(line.count(), static_cast<int>(c.at.size()));
        // Goes over all five children, not just the shown ones, so that those past the count are
        // seen to be inactive.
        for (int k = 0; k < 5; ++k) {
            engine::Transform* child = go->transform().GetChild(k);
            const bool shown = k < static_cast<int>(c.at.size());
            EXPECT_EQ(child->gameObject().activeSelf(), shown) << "count " << c.count << " child " << k;
            if (shown) {
                EXPECT_NEAR(child->position().x, 10 + c.at[k], 1e-5f) << "count " << c.count << " child " << k;
            }
        }
        engine::DestroyImmediate(go);
    }
}

TEST_F(LayoutTest, ACircleSpreadsItsChildrenAroundItsCentre) {
    GameObject* flat = WithChildren(4, {1, 0, 0});
    auto& ring = flat->AddComponent<BhvCircleLayout>();
    ring.radius = 2;
    GameObject* upright = WithChildren(3, {0, 5, 0});
    auto& wheel = upright->AddComponent<BhvCircleLayout>();
    wheel.circleAxis = BhvCircleLayout::CircleAxis::Vertical;
    wheel.mode = BhvCircleLayout::ModeEnum::FixedStep;
    // A fixed step of 90 puts three children at 0, 90 and 180 degrees; an even spread would have
    // put them 120 apart.
    wheel.spacing = 90;
    wheel.lookAtToPivot = true;
    // Neither layout is called by hand here, so this single frame has to do the placing.
    driver.RunFrames(1);
    // Radius 2 around (1, 0, 0): the first child lies on +z, the next on +x, and so on by quarter
    // turns.
    const Vector3 flatAt[] = {{1, 0, 2}, {3, 0, 0}, {1, 0, -2}, {-1, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        const Vector3 p = flat->transform().GetChild(k)->position();
        EXPECT_NEAR(p.x, flatAt[k].x, 1e-4f);
        EXPECT_NEAR(p.z, flatAt[k].z, 1e-4f);
    }
    // Turning about the forward axis from up, each child's forward pointing at the centre.
    const float angles[] = {0, 90, 180};
    for (int k = 0; k < 3; ++k) {
        engine::Transform* c = upright->transform().GetChild(k);
        const Vector3 want =
            engine::Quaternion::AngleAxis(angles[k], Vector3::forward()) * Vector3::up() + Vector3{0, 5, 0};
        EXPECT_NEAR((c->position() - want).magnitude(), 0, 1e-4f);
        // Unit vector from the child to the centre, which its forward axis must match.
        const Vector3 in = (Vector3{0, 5, 0} - c->position()).normalized();
        EXPECT_NEAR((c->rotation() * Vector3::forward() - in).magnitude(), 0, 1e-4f);
    }
}

TEST_F(LayoutTest, HexRingsHoldSixTimesTheirNumberEvenlySpaced) {
    for (int rings = 1; rings <= 4; ++rings) {
        const auto tiles = BhvHexLayout::GetHexLayoutPositions(rings, 3, 2, false);
        // The centre tile counts as ring 1, and each ring after it adds 6, 12, 18 and so on. That
        // makes 1, 7, 19 and 37 tiles for 1 to 4 rings.
        EXPECT_EQ(static_cast<int>(tiles.size()), 1 + 3 * rings * (rings - 1));
        // Every tile has its nearest neighbour at one step 2h.
        const float a = std::min(3.0f / 5, 3.0f / 6 * 2 / std::sqrt(3.0f)), step = a * std::sqrt(3.0f);
        // A single tile has no neighbour, and its nearest distance would stay at the starting 1e9,
        // so one ring skips this check. The expected step is min(0.6, 0.577) * √3 = 1 whatever the
        // number of rings: more rings make a wider board, not smaller tiles.
        for (size_t i = 0; i < tiles.size() && tiles.size() > 1; ++i) {
            float nearest = 1e9f;
            for (size_t j = 0; j < tiles.size(); ++j)
                if (i != j) nearest = std::min(nearest, Vector2::Distance(tiles[i], tiles[j]));
            EXPECT_NEAR(nearest, step, 1e-4f);
        }
    }
    struct Case {
        int children, rings;
    };
    // Full boards hold 1, 7 and 19 children. One child more, as with 8 or 20, needs a further
    // ring, and no children still give one ring.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{7, 2}, Case{8, 3}, Case{19, 3}, Case{20, 4}})
        EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(c.children), c.rings) << c.children;
    // Sorted for the top: rows from the top down, each from the centre outwards.
    const auto sorted = BhvHexLayout::GetHexLayoutPositions(7, 1.0f);
    // The factor of 100 makes the row outweigh the distance from the centre line: a higher y
    // lowers the key far more than |x| raises it. Tiles mirrored at x and -x share a key, so equal
    // neighbours are allowed.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(std::fabs(sorted[i - 1].x) - 100 * sorted[i - 1].y, std::fabs(sorted[i].x) - 100 * sorted[i].y);
    // The loop alone would also accept tiles that all lie in one row; this shows that the order
    // really goes downwards.
    EXPECT_GT(sorted.front().y, sorted.back().y);
}

TEST_F(LayoutTest, AHexLayoutPlacesWhatFitsAndHidesTheRest) {
    GameObject* go = WithChildren(9);
    auto& hex = go->AddComponent<BhvHexLayout>();
    hex.boardRadius = 2;
    hex.UpdateLayout();
    // The tile list is static, shared by all hex layouts, so it is read right after the update.
    // The size has to be right before the loop indexes tiles 0 to 6.
    ASSERT_EQ(BhvHexLayout::hexTiles.size(), 7u);
    for (int k = 0; k < 9; ++k) {
        engine::Transform* c = go->transform().GetChild(k);
        EXPECT_EQ(c->gameObject().activeSelf(), k < 7);
        if (k < 7) {
            // A tile's y becomes the child's z, so the board lies flat on the ground.
            EXPECT_EQ(c->localPosition(), (Vector3{BhvHexLayout::hexTiles[k].x, 0, BhvHexLayout::hexTiles[k].y}));
        }
    }
}

TEST_F(LayoutTest, ShapeToolFunctions) {
    struct Heights {
        int children, bottom, offset;
        std::vector<int> levels;
    };
    // Levels shrink by the offset from the bottom up. Six children fill 4 and leave 2 for the next
    // level. Thirteen fill 4 + 3 + 2 + 1 = 10, and the 3 left over become a second level of 3,
    // kept in falling order. Sixteen with offset 2 fill 4 + 2, and the other 10 add levels of 4, 4
    // and 2.
    const Heights heights[] = {
        {10, 4, 1, {4, 3, 2, 1}},    {6, 4, 1, {4, 2}},    {13, 4, 1, {4, 3, 3, 2, 1}},
        {16, 4, 2, {4, 4, 4, 2, 2}}, {5, 2, 0, {2, 2, 1}}, {0, 4, 1, {}},
    };
    for (const Heights& h : heights)
        EXPECT_EQ(Bhv3DShapeLayout::GetTowerHeights(h.children, h.bottom, h.offset), h.levels) << h.children;
    // With offset 0 the answer is the limit of 8, or the number of children if that is smaller.
    // With offset 1 it is the smallest bottom whose tower holds them all: 4 holds 10, so 11 needs
    // 5. A hundred would need 14 and is cut to 8.
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(10, 8, 0, 1), 8);
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(3, 8, 0, 1), 3);
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(10, 8, 1, 1), 4);  // 1 + 2 + 3 + 4
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(11, 8, 1, 1), 5);
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(100, 8, 1, 1), 8);
    // Indexed by the number of children. None or one gives 0, which keeps a lone child in the
    // centre.
    const float scales[] = {0, 0, 0.5f, 0.67f, 1, 1.05f, 1.15f, 1.29f, 1.43f};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(Bhv3DShapeLayout::GetRadiusScaleByCount(k), scales[k], 1e-5f);
    const auto line = Bhv3DShapeLayout::GetLinePositions(4, 4, 0);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_FLOAT_EQ(line[0].x, -1.5f);
    EXPECT_FLOAT_EQ(line[3].x, 1.5f);
    EXPECT_EQ(Bhv3DShapeLayout::GetLinePositions(4, 1, 2), std::vector<Vector3>{Vector3::zero()});
    const auto ring = Bhv3DShapeLayout::GetRingPositions(2, 4, 90);
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_NEAR(ring[0].z, 2, 1e-5f);
    // The second position lies on -x, so this ring turns the opposite way to the circle layout,
    // whose second child lies on +x.
    EXPECT_NEAR(ring[1].x, -2, 1e-5f);
}

TEST_F(LayoutTest, TheShapeToolPlacesEveryChildOnItsLevel) {
    GameObject* go = WithChildren(10);
    auto& shape = go->AddComponent<Bhv3DShapeLayout>();
    shape.towerInfo.bottomCount = 4;
    shape.towerInfo.offsetCount = 1;
    // Three different sizes, so that a mixed-up axis shows in the numbers.
    shape.cellSize = {1, 0.5f, 2};
    for (auto kind : {Bhv3DShapeLayout::Shape::Tower, Bhv3DShapeLayout::Shape::Heap, Bhv3DShapeLayout::Shape::Plane}) {
        shape.shape = kind;
        shape.UpdateLayout();
        // The same component goes through all three shapes, so each update must rebuild the list;
        // appending to it would give 20 and then 30 positions.
        ASSERT_EQ(shape._sortPosition.size(), 10u);
        // Levels of 4, 3, 2, 1 from the bottom: up by cellSize.y, or back by cellSize.z on the ground.
        const int levelOf[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
        for (int k = 0; k < 10; ++k) {
            const Vector3 p = go->transform().GetChild(k)->localPosition();
            EXPECT_EQ(p, shape._sortPosition[k]);
            if (kind == Bhv3DShapeLayout::Shape::Plane) {
                EXPECT_FLOAT_EQ(p.z, 2.0f * levelOf[k]);
                EXPECT_FLOAT_EQ(p.y, 0);
            } else {
                // The top level, 3, sits at 0.5 * 3 = 1.5; on the ground plane it would be 2 * 3 =
                // 6 back instead.
                EXPECT_FLOAT_EQ(p.y, 0.5f * levelOf[k]);
            }
        }
    }
}

}  // namespace
}  // namespace NxaUtils
