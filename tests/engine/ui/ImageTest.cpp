/*
 * Checks the meshes that images turn into: how much of a rectangle a partial fill covers, which
 * texture coordinates its corners get, and how borders behave as the size changes. The earlier
 * tests call the ImageGeometry functions directly on plain rectangles; the later ones go through
 * components in a UiScene, which also covers sizing and clamping. Positions have y pointing up
 * while v counts rows from the top, so lower corners carry the larger v.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// One partial fill and what it should cover, in shares of the rectangle with (0, 0) at the lower
// left, so a case does not depend on the size the test picks.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;                // share of the rectangle
    std::vector<Vector2> in;   // unit-square points covered
    std::vector<Vector2> out;  // and not covered
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFill : public ::testing::TestWithParam<FillCase> {};

// On a 200 x 100 rectangle, so the fill is checked in the image's own proportions.
TEST_P(ImageFill, CoversTheFilledShare) {
    const FillCase& c = GetParam();
    const Rect rect{-100, -50, 200, 100};
    const UIMesh mesh =
        ImageGeometry::Filled(rect, ImageGeometry::kWholeTexture, c.method, c.origin, c.clockwise, c.amount);
    // The right area could still lie in the wrong place, so the points below pin down position and
    // direction.
    EXPECT_NEAR(mesh.Area() / (rect.width * rect.height), c.area, 1e-4f);
    auto onRect = [&](Vector2 u) { return Vector2(rect.x + u.x * rect.width, rect.y + u.y * rect.height); };
    for (Vector2 p : c.in) EXPECT_TRUE(mesh.Covers(onRect(p))) << "(" << p.x << ", " << p.y << ")";
    for (Vector2 p : c.out) EXPECT_FALSE(mesh.Covers(onRect(p))) << "(" << p.x << ", " << p.y << ")";
}

// The origin number depends on the method: 0 is the left for a horizontal fill but the bottom for
// Radial360, and 1 is the top for a vertical one. Radial angles are measured in the unit square
// and then stretched with the image, so an eighth of a turn covers 0.125 of the area even at 200 x
// 100; a true 45 degrees there would cover 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {{0.1f, 0.5f}}, {{0.5f, 0.5f}}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {{0.9f, 0.5f}}, {{0.5f, 0.5f}}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {{0.5f, 0.9f}}, {{0.5f, 0.1f}}},
        FillCase{"RadialQuarterFromTopClockwise",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.25f,
                 0.25f,
                 {{0.75f, 0.75f}},
                 {{0.25f, 0.75f}, {0.75f, 0.25f}}},
        FillCase{"RadialQuarterFromTopAnticlockwise",
                 FillMethod::Radial360,
                 2,
                 false,
                 0.25f,
                 0.25f,
                 {{0.25f, 0.75f}},
                 {{0.75f, 0.75f}}},
        FillCase{"RadialEighthFromBottom",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.125f,
                 0.125f,
                 {{0.45f, 0.05f}},
                 {{0.55f, 0.05f}, {0.05f, 0.45f}}},
        // 216 degrees: two quarters, then 36 degrees past the top: 0.5 + tan(36°) / 8.
        FillCase{"RadialMoreThanHalf",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.6f,
                 0.590818f,
                 {{0.1f, 0.5f}, {0.6f, 0.9f}},
                 {{0.9f, 0.5f}, {0.6f, 0.1f}}},
        FillCase{"RadialFull", FillMethod::Radial360, 3, true, 1, 1, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        FillCase{"RadialEmpty", FillMethod::Radial360, 0, true, 0, 0, {}, {{0.5f, 0.9f}}},
        FillCase{"HalfDiscFromBottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        FillCase{"CornerHalf", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        // 27 degrees from the top edge, seen from the top-right corner: tan(27°) / 2 of the square.
        FillCase{
            "CornerFromTopRight", FillMethod::Radial90, 2, false, 0.3f, 0.254763f, {{0.5f, 0.95f}}, {{0.95f, 0.5f}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ImageGeometry, SpritesMapToTheirPartOfTheTexture) {
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 100;
    Sprite sprite;
    sprite.texture = texture;
    // Texels are divided by the texture's 100: u runs from 0.1 to (10 + 30) / 100, and v from 20 /
    // 100 at the region's top to (20 + 40) / 100 at its bottom.
    sprite.rect = {10, 20, 30, 40};
    const UIMesh mesh = ImageGeometry::Simple({0, 0, 30, 40}, ImageGeometry::SpriteUv(sprite));
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Lower-left corner of the rectangle: the region's bottom-left texel corner (rows from the top).
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 0.6f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.4f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 0.2f);
}

TEST(ImageGeometry, SlicedImagesKeepTheirBorders) {
    Sprite sprite;
    sprite.rect = {0, 0, 30, 30};
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 10;
    const UIMesh wide = ImageGeometry::Sliced({-50, -25, 100, 50}, sprite);
    EXPECT_EQ(wide.vertices.size(), 36u);
    EXPECT_FLOAT_EQ(wide.Area(), 5000);
    // The left column stays 10 wide however wide the image is.
    float leftColumnWidth = 0;
    // Picks the largest x left of the centre, the column's inner edge at -40. The right column's
    // inner edge at 40 is shut out by the test against 0.
    for (const UIVertex& v : wide.vertices)
        if (v.position.x > -50 && v.position.x < 0) leftColumnWidth = std::max(leftColumnWidth, v.position.x + 50);
    EXPECT_FLOAT_EQ(leftColumnWidth, 10);

    // Two borders of 10 do not fit in 15, so only the four corner quads are left, with 4 x 4
    // vertices.
    const UIMesh small = ImageGeometry::Sliced({0, 0, 15, 15}, sprite);
    EXPECT_EQ(small.vertices.size(), 16u) << "borders shrink to fit; the middle vanishes";
    EXPECT_FLOAT_EQ(small.Area(), 225);
}

// The result is the largest rectangle of the given width-to-height ratio that fits, placed so that
// the pivot point does not move. In the last case 100 x 200 shrinks to 100 x 50; the pivot lies on
// the top edge at y = 100, so the new bottom is 50.
TEST(ImageGeometry, PreserveAspectKeepsThePivotsPlace) {
    EXPECT_EQ(ImageGeometry::PreserveAspect({-100, -50, 200, 100}, {0.5f, 0.5f}, 1), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(ImageGeometry::PreserveAspect({0, -50, 200, 100}, {0, 0.5f}, 1), (Rect{0, -50, 100, 100}));
    EXPECT_EQ(ImageGeometry::PreserveAspect({-50, -100, 100, 200}, {0.5f, 1}, 2), (Rect{-50, 50, 100, 50}));
}

TEST_F(UiScene, ImagesSizeThemselvesAndClampTheirFill) {
    RectTransform* r = Rect("icon", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* image = r->gameObject().GetComponent<Image>();
    image->SetNativeSize();
    EXPECT_EQ(r->size(), Vector2(720, 1280)) << "nothing to size to without a sprite";
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 64, 32};
    image->SetSprite(sprite);
    image->SetNativeSize();
    EXPECT_EQ(r->size(), Vector2(64, 32));
    // Were the anchors still apart, the size would go on following the parent, so native size
    // pulls them together.
    EXPECT_EQ(r->anchorMax(), r->anchorMin());

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FLOAT_EQ(image->BuildMesh().Area(), 64 * 32);
    image->SetFillAmount(-1);
    EXPECT_TRUE(image->BuildMesh().indices.empty());
    image->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(image->BuildMesh().Area(), 16 * 32);
}

// A bar picture with end caps: a horizontal fill keeps both caps whole (the filled part's right
// edge shows the picture's right cap), from either side, and never gets narrower than its caps.
TEST_F(UiScene, BarFillsKeepRoundCapsAtBothEnds) {
    RectTransform* r = Rect("bar", root, {0, 0}, {0, 0}, {0, 0}, {200, 20});
    Image* image = r->gameObject().GetComponent<Image>();
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 40, 20};
    sprite->borderLeft = sprite->borderRight = 10;
    image->SetSprite(sprite);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    struct Case {
        int origin;
        float amount, xMin, xMax;
    };
    const float left = r->rect().xMin();
    // An amount of 0.02 asks for 4 of the 200 units and is raised to the 20 that both caps need.
    for (const Case& c : {Case{0, 0.5f, 0, 100}, Case{1, 0.5f, 100, 200}, Case{0, 0.02f, 0, 20}, Case{0, 1, 0, 200}}) {
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const UIMesh mesh = image->BuildMesh();
        ASSERT_FALSE(mesh.vertices.empty()) << c.amount;
        float lo = 1e9f, hi = -1e9f, uAtRight = -1, uAtLeft = 2;
        for (const UIVertex& v : mesh.vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        // A second pass, because the outermost x is known only after the first. Exact comparison
        // works since lo and hi are copies of these same positions.
        for (const UIVertex& v : mesh.vertices) {
            if (v.position.x == hi) uAtRight = std::max(uAtRight, v.uv.x);
            if (v.position.x == lo) uAtLeft = std::min(uAtLeft, v.uv.x);
        }
        EXPECT_FLOAT_EQ(lo - left, c.xMin) << c.origin << " " << c.amount;
        EXPECT_FLOAT_EQ(hi - left, c.xMax) << c.origin << " " << c.amount;
        EXPECT_FLOAT_EQ(uAtLeft, 0) << "the left cap starts the fill";
        EXPECT_FLOAT_EQ(uAtRight, 1) << "the right cap ends it, not a square cut";
    }
    // Zero is exempt from the minimum width: an empty bar draws no caps.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->BuildMesh().indices.empty());
}

TEST_F(UiScene, ARawImageCutsAndScrollsItsTextureByTheUvRectangle) {
    RectTransform* r = Box("bar", root, {0, 0}, {200, 20});
    auto& raw = r->gameObject().AddComponent<RawImage>();
    raw.SetUvRect({0.25f, 0, 0.5f, 1});  // the middle half, full height
    const UIMesh mesh = raw.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-100, -10));
    // The cut runs from u = 0.25 to 0.25 + 0.5 = 0.75 and takes the full height, with v = 1 on the
    // lower edge.
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0.25f, 1)) << "lower-left corner: bottom row";
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.75f, 0));
}

}  // namespace
}  // namespace engine
