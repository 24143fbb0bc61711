/*
 * Checks how a canvas fits the window, how group alphas combine down the tree, and in which order
 * graphics are drawn. The scaling suite sets up the CanvasScaler and window size from a table and
 * compares the resulting factor, canvas size and world corners. The other tests build small trees
 * of boxes under the fixture's root, change groups or sibling order, and ask again at once, as
 * most answers must be current without a frame in between. The alpha cache is the exception: while
 * switched on it may serve kept values.
 */
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// One window and the fit expected from it. The canvas size is the window size divided by the
// scale: 1080 x 2340 at 1.5 gives 720 x 1560.
struct ScaleCase {
    const char* name;
    PixelSize screen;
    CanvasScaler::ScreenMatchMode mode;
    // Weighs width against height: 0 follows the width alone, 1 the height alone. The Expand and
    // Shrink rows leave it at 0.
    float match;
    float scale;
    Vector2 canvasSize;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScaling : public UiScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, FitsTheReferenceResolutionToTheWindow) {
    const ScaleCase& c = GetParam();
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    RectTransform* corner = Rect("corner", root, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    // With its pivot in the top right corner, the element grows down and left from the canvas
    // corner, so its own corner should meet the window's.
    corner->SetPivot({1, 1});
    platform->SetScreenSize(c.screen);
    Frames();

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(root->size().x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(root->size().y, c.canvasSize.y, 0.05f);
    // World space is window pixels: the corner element ends in the window's corner, scaled.
    const auto corners = corner->GetWorldCorners();
    // Index 2 is the top right corner and index 0 the bottom left, with y growing upwards. At
    // scale 1.5 they lie 150 pixels apart.
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.height), 1e-2f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * c.scale, 1e-2f);
}

using M = CanvasScaler::ScreenMatchMode;
// The rows assume a reference of 720 x 1280. For a 1440 x 1280 window the ratios are 2 and 1:
// Expand takes the smaller, Shrink the larger, and a match of 0.5 averages their logarithms,
// giving the square root of 2 and not 1.5.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaling,
    ::testing::Values(ScaleCase{"Reference", {720, 1280}, M::MatchWidthOrHeight, 0, 1, {720, 1280}},
                      ScaleCase{"FullHd", {1080, 1920}, M::MatchWidthOrHeight, 0, 1.5f, {720, 1280}},
                      ScaleCase{"TallPhone", {1080, 2340}, M::MatchWidthOrHeight, 0, 1.5f, {720, 1560}},
                      ScaleCase{"WideMatchedByHeight", {1080, 1440}, M::MatchWidthOrHeight, 1, 1.125f, {960, 1280}},
                      ScaleCase{"HalfwayIsLogarithmic",
                                {1440, 1280},
                                M::MatchWidthOrHeight,
                                0.5f,
                                std::sqrt(2.0f),
                                {1440 / std::sqrt(2.0f), 1280 / std::sqrt(2.0f)}},
                      ScaleCase{"Expand", {1440, 1280}, M::Expand, 0, 1, {1440, 1280}},
                      ScaleCase{"Shrink", {1440, 1280}, M::Shrink, 0, 2, {720, 640}},
                      ScaleCase{"SmallDesktopWindow", {360, 640}, M::MatchWidthOrHeight, 0, 0.5f, {720, 1280}}),
    [](const auto& test) { return std::string(test.param.name); });

// Here the window size does not influence the factor, it is just divided by it: 1000 x 500 at 2 is
// 500 x 250. With the scaler disabled the factor falls back to 1, not to the last one set.
TEST_F(UiScene, ConstantPixelSizeAndNoScalerUseAFixedFactor) {
    platform->SetScreenSize({1000, 500});
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(root->size(), Vector2(500, 250));
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(root->size(), Vector2(1000, 500));
}

// The image's own 0.8 is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. Red stays at 1, as
// groups affect alpha alone.
TEST_F(UiScene, GroupAlphaMultipliesDownTheTree) {
    RectTransform* panel = Box("panel", root, {0, 0}, {200, 200});
    RectTransform* inner = Box("inner", panel, {0, 0}, {100, 100});
    RectTransform* leaf = Box("leaf", inner, {0, 0}, {50, 50});
    auto& outerGroup = panel->gameObject().AddComponent<CanvasGroup>();
    auto& innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    auto* image = leaf->gameObject().GetComponent<Image>();
    image->SetColor(Color(1, 0, 0, 0.8f));
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(image->drawColor().r, 1.0f);

    // Cuts off the outer group, leaving 0.8 * 0.5 = 0.4.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.4f);
    // Still 0.4, but for another reason: a disabled group loses its alpha and its ignore flag
    // together, so the outer 0.5 applies again. Were the flag still honoured, the result would be
    // 0.8.
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.4f);
    // Values above 1 are clamped when set.
    outerGroup.SetAlpha(3);
    EXPECT_FLOAT_EQ(outerGroup.alpha(), 1);
}

// While a frame is drawn each object's group alpha is kept: the same answers as asking afresh,
// for siblings under shared groups, a group that ignores its parents, and one switched off; once
// the frame is done a changed alpha is seen again.
TEST_F(UiScene, KeptGroupAlphasAnswerAsAskingAfresh) {
    RectTransform* panel = Box("panel", root, {0, 0}, {200, 200});
    RectTransform* inner = Box("inner", panel, {0, 0}, {100, 100});
    RectTransform* alone = Box("alone", panel, {0, 0}, {100, 100});
    RectTransform* a = Box("a", inner, {0, 0}, {50, 50});
    RectTransform* b = Box("b", inner, {0, 0}, {50, 50});
    RectTransform* c = Box("c", alone, {0, 0}, {50, 50});
    auto& outer = panel->gameObject().AddComponent<CanvasGroup>();
    auto& middle = inner->gameObject().AddComponent<CanvasGroup>();
    auto& own = alone->gameObject().AddComponent<CanvasGroup>();
    auto& off = b->gameObject().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    middle.SetAlpha(0.8f);
    own.SetAlpha(0.25f);
    own.SetIgnoreParentGroups(true);
    off.SetAlpha(0.1f);
    off.SetEnabled(false);
    const RectTransform* all[] = {panel, inner, alone, a, b, c};
    std::vector<float> fresh;
    // Has to be collected before keeping is switched on, as these are the answers the kept ones
    // are measured against.
    for (const RectTransform* t : all) fresh.push_back(CanvasGroup::AlphaAt(*t));
    CanvasGroup::KeepAlphas(true);
    for (int round = 0; round < 2; ++round)  // the second round from what was kept
        for (std::size_t i = 0; i < std::size(all); ++i)
            EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*all[i]), fresh[i]) << all[i]->name() << " round " << round;
    // For a it is 0.5 * 0.8; c sees just the 0.25 of the group that ignores its parents.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*a), 0.4f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*c), 0.25f);
    // The switch is static and would carry over into later tests. Once it is off, the new outer
    // alpha of 1 counts and a reads 0.8.
    CanvasGroup::KeepAlphas(false);
    outer.SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*a), 0.8f);
}

// A parent comes before its children, and siblings follow their order in the tree, so a1 is drawn
// between a and b. The inactive box is left out.
TEST_F(UiScene, DrawOrderIsTheTreeOrderOfActiveGraphics) {
    RectTransform* a = Box("a", root, {0, 0}, {10, 10});
    RectTransform* b = Box("b", root, {0, 0}, {10, 10});
    RectTransform* a1 = Box("a1", a, {0, 0}, {10, 10});
    Box("hidden", b, {0, 0}, {10, 10})->gameObject().SetActive(false);
    std::vector<std::string> names;
    for (Graphic* g : canvas->GraphicsInDrawOrder()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b"}));
    // As an only child a1 stays where it is and must not move ahead of its parent. Moving b to the
    // front then gives b, a, a1.
    a1->SetAsFirstSibling();
    b->SetAsFirstSibling();
    names.clear();
    for (Graphic* g : canvas->GraphicsInDrawOrder()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "a1"}));
}

}  // namespace
}  // namespace engine
