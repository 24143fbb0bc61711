/*
 * Checks where a rectangle ends up for given anchors, pivot, anchored position and size, and how
 * those values react to resizes, moves, reparenting and copying. The tests hang children under a
 * 400 x 200 parent centred on the origin, so corners can be worked out by hand. Two relations
 * carry the numbers: size is the anchor span plus sizeDelta, and the pivot sits at
 * anchoredPosition from the matching point between the anchors.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
Vector2 XY(Vector3 v) { return v.xy(); }

class RectTransformTest : public ::testing::Test {
protected:
    // Reset is a static call on shared engine state; running it before and after each test keeps
    // one test's objects from reaching the next.
    void SetUp() override {
        Engine::Reset();
        parent = GameObject::Create<RectTransform>("parent")->GetComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});  // x -200..200, y -100..100 around the origin
    }
    void TearDown() override { Engine::Reset(); }
    RectTransform* Child(const char* name = "child") {
        return GameObject::Create<RectTransform>(name, parent)->GetComponent<RectTransform>();
    }
    RectTransform* parent = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 lowerLeft, upperRight;  // in the parent's space
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used instead of TestWithParam because the fixture already derives from
// Test, and a second Test base would be ambiguous.
class AnchorLayout : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectangle) {
    const LayoutCase& c = GetParam();
    RectTransform* r = Child();
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);
    const auto corners = r->GetWorldCorners();
    ExpectNear(XY(corners[0]), c.lowerLeft, "lower left");
    ExpectNear(XY(corners[2]), c.upperRight, "upper right");
    ExpectNear(r->size(), c.upperRight - c.lowerLeft, "size");
    ExpectNear(r->anchoredPosition(), c.anchoredPosition, "anchored position reads back");
}

// ShiftedStretch traced: anchors at 0.25 and 0.75 of 400 lie at x = -100 and 100, so the width is
// 200 + 0. The pivot is the left edge, placed at -100 + 10 = -90, and the right edge is at 110.
// Vertically the span of 200 less 10 gives 190, from -100 + 5 = -95 to 95.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        LayoutCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 40}, {-15, 0}, {35, 40}},
        LayoutCase{"Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100}, {200, 100}},
        LayoutCase{"StretchedInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -80}, {190, 80}},
        LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {-195, 85}, {-165, 95}},
        LayoutCase{"BottomStrip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-40, 30}, {-180, -90}, {180, -60}},
        LayoutCase{"PivotOnTheRight", {.75f, .5f}, {.75f, .5f}, {1, .5f}, {0, 0}, {20, 20}, {80, -10}, {100, 10}},
        LayoutCase{"ShiftedStretch", {.25f, 0}, {.75f, 1}, {0, 0}, {10, 5}, {0, -10}, {-90, -95}, {110, 95}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {1, 1});
    // An uneven pivot, because offsets are measured from edge to anchor and must not depend on it:
    // the lower left is (-200 + 10, -100 + 20) and the upper right (200 - 30, 100 - 40).
    r->SetPivot({0.3f, 0.8f});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    ExpectNear(r->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(r->offsetMax(), {-30, -40}, "offsetMax");
    ExpectNear(XY(r->GetWorldCorners()[0]), {-190, -80}, "lower left");
    ExpectNear(XY(r->GetWorldCorners()[2]), {170, 60}, "upper right");

    // A window made to fill its root: both offsets zero, whatever they were.
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    ExpectNear(XY(r->GetWorldCorners()[0]), {-200, -100}, "fills: lower left");
    ExpectNear(XY(r->GetWorldCorners()[2]), {200, 100}, "fills: upper right");
    ExpectNear(r->sizeDelta(), {0, 0}, "no size beyond the anchors");
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentChangesSize) {
    RectTransform* top = Child("top");
    top->SetAnchors({0.5f, 1}, {0.5f, 1});
    top->SetPivot({0.5f, 1});
    top->SetAnchoredPosition({0, -10});
    RectTransform* fill = Child("fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    RectTransform* grandchild = GameObject::Create<RectTransform>("gc", fill)->GetComponent<RectTransform>();
    grandchild->SetAnchors({1, 1}, {1, 1});
    grandchild->SetPivot({1, 1});
    grandchild->SetSizeDelta({10, 10});

    parent->SetSizeDelta({400, 600});
    // The top edge rises to 600 / 2 = 300, and 10 below it is 290. The children are not touched
    // after the resize; the grandchild shows that the change passes through the stretched child to
    // the next level.
    EXPECT_FLOAT_EQ(top->position().y, 290);
    ExpectNear(fill->size(), {400, 600}, "stretched child");
    ExpectNear(XY(grandchild->GetWorldCorners()[2]), {200, 300}, "grandchild in the new corner");
    ExpectNear(top->anchoredPosition(), {0, -10}, "anchored position kept");
}

TEST_F(RectTransformTest, AMovedLocalPositionIsReadBackAsAnchoredPosition) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {0, 0});  // anchored to the parent's lower-left corner
    r->SetAnchoredPosition({50, 50});
    EXPECT_EQ(r->localPosition(), Vector3(-150, -50, 0));

    // Moving the rectangle to the origin puts it (200, 100) from the corner at (-200, -100). That
    // distance becomes its anchored position, so when the parent widens to 800 and the corner goes
    // to -400, the local x becomes -400 + 200 = -200.
    r->SetLocalPosition({0, 0, 0});  // a position tween or a window reset does this
    ExpectNear(r->anchoredPosition(), {200, 100}, "from the local position");
    parent->SetSizeDelta({800, 200});
    ExpectNear(r->anchoredPosition(), {200, 100}, "kept through a resize");
    EXPECT_FLOAT_EQ(r->localPosition().x, -200);

    r->SetPosition({10, 10, 0});
    ExpectNear(r->anchoredPosition(), {410, 110}, "after a world move");
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheirSpan) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {0.5f, 1});
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    ExpectNear(r->size(), {300, 50}, "size");
    // The anchors span 200 x 200 of the parent, so 300 and 50 need 100 more and 150 less.
    ExpectNear(r->sizeDelta(), {100, -150}, "sizeDelta");
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesOrTheWorldPosition) {
    RectTransform* other = GameObject::Create<RectTransform>("other")->GetComponent<RectTransform>();
    other->SetSizeDelta({100, 100});
    other->SetLocalPosition({1000, 0, 0});

    RectTransform* keepsAnchors = Child("a");
    keepsAnchors->SetAnchors({1, 1}, {1, 1});
    keepsAnchors->SetAnchoredPosition({-5, -5});
    keepsAnchors->SetParent(other, false);
    ExpectNear(keepsAnchors->anchoredPosition(), {-5, -5}, "kept anchored");
    // The new parent's upper-right corner is at (1000 + 50, 50).
    ExpectNear(XY(keepsAnchors->position()), {1045, 45}, "placed in the new parent's corner");

    RectTransform* keepsWorld = Child("b");
    keepsWorld->SetAnchoredPosition({30, 0});
    keepsWorld->SetParent(other, true);
    // Centred anchors put the reference point at x = 1000, so staying at 30 needs 30 - 1000 =
    // -970.
    ExpectNear(XY(keepsWorld->position()), {30, 0}, "world position kept");
    ExpectNear(keepsWorld->anchoredPosition(), {-970, 0}, "anchored position follows");
}

TEST_F(RectTransformTest, ACopyKeepsItsAnchoredValuesUnderItsNewParent) {
    RectTransform* r = Child();
    r->SetAnchors({0, 1}, {0, 1});
    r->SetAnchoredPosition({20, -20});
    RectTransform* other = GameObject::Create<RectTransform>("other")->GetComponent<RectTransform>();
    other->SetSizeDelta({40, 40});
    GameObject* copy = Instantiate(r->gameObject(), other);
    auto* cr = copy->GetComponent<RectTransform>();
    ASSERT_NE(cr, nullptr);
    ExpectNear(cr->anchoredPosition(), {20, -20}, "anchored kept");
    // The 40 x 40 parent has its top-left corner at (-20, 20), which the anchored (20, -20) brings
    // to the origin.
    ExpectNear(XY(cr->position()), {0, 0}, "placed from the new parent's top-left corner");
}

// Placing waits for the next read of a position; several changes, and a move by someone else
// between them, must read back as if each had been placed at once.
TEST_F(RectTransformTest, ChangesInARowAndAMoveBetweenThemReadBackAsPlacedEachTime) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {0, 0});  // the parent's lower-left corner
    r->SetAnchoredPosition({50, 50});
    parent->SetSizeDelta({800, 200});
    r->SetLocalPosition({0, 0, 0});  // anchored position now (400, 100) from the new corner
    // The test reads no position between here and the checks, so a deferred placement has to take
    // in the whole series. With the pivot at (0, 0) the parent extends right and up from its
    // position, which puts its lower-left corner at the origin and its upper-right at (300, 500).
    parent->SetSizeDelta({400, 400});
    parent->SetPivot({0, 0});
    RectTransform* added = Child("added");
    added->SetAnchors({1, 1}, {1, 1});
    parent->SetSizeDelta({300, 500});

    ExpectNear(r->anchoredPosition(), {400, 100}, "moved rectangle keeps its anchored position");
    ExpectNear(XY(r->localPosition()), {400, 100}, "placed from the corner at the origin");
    ExpectNear(XY(added->localPosition()), {300, 500}, "added one at the upper-right corner");
    ExpectNear(XY(r->position()), {400, 100}, "world position agrees");
}

}  // namespace
}  // namespace engine
