/*
 * Draws small UI trees into a recording renderer and checks the list of draws: their order,
 * corners, source rectangles, clips and tints. A test builds boxes under the root, runs Frames,
 * then calls DrawNow, which draws one frame and hands back what was recorded. Tests on labels
 * first install a counting rasterizer, so they can tell a picture that was made from one that was
 * reused. That rasterizer is installed for the whole process, so TearDown has to take it out
 * again.
 */
#include "engine/media/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/RecordingRenderer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// Counts pictures made (and keeps their words); each is as big as the layout.
class CountingRasterizer : public TextRasterizer {
public:
    // Mutable because Rasterize is const, yet has to count its calls.
    mutable int calls = 0;
    mutable std::vector<std::string> made;
    std::shared_ptr<Texture> Rasterize(const std::vector<TextRun>& runs, const TextLayout& layout,
                                       const TextStyle&) const override {
        ++calls;
        // Keeps the words of the first run only; a label without runs is noted as an empty string.
        made.push_back(runs.empty() ? std::string() : runs[0].text);
        auto t = std::make_shared<Texture>();
        t->name = "label";
        // The added 1 makes up for cutting off the fraction and keeps the picture at least one
        // pixel wide for an empty layout.
        t->width = static_cast<int>(layout.width) + 1;
        t->height = static_cast<int>(layout.height) + 1;
        return t;
    }
};

class CanvasRendererTest : public UiScene {
protected:
    void TearDown() override {
        // Without this the next test would still draw its labels through this test's counter.
        TextRasterizer::Install(nullptr);
        UiScene::TearDown();
    }
    // The list belongs to the recorder and holds the latest frame only, so read a frame's draws
    // before calling this again.
    const std::vector<RecordingRenderer::Draw>& DrawNow() {
        canvasRenderer.DrawFrame(recorder, Color::black());
        return recorder.draws();
    }
    static std::shared_ptr<Sprite> SpriteOf(const char* name, int w, int h) {
        auto t = std::make_shared<Texture>();
        t->name = name;
        t->width = w, t->height = h;
        return Sprite::Whole(t, name);
    }
    // The box must already have an Image, as the pointer is not checked; the boxes created with a
    // final false are not passed here.
    Image& ImageOn(RectTransform* r, const char* texture) {
        Image* img = r->GetComponent<Image>();
        img->SetSprite(SpriteOf(texture, 64, 64));
        return *img;
    }

    RecordingRenderer recorder;
    CanvasRenderer canvasRenderer;
};

TEST_F(CanvasRendererTest, DrawsInTreeOrderAndSkipsWhatIsOff) {
    RectTransform* a = Box("a", root, {-100, 0}, {100, 100});
    RectTransform* b = Box("b", root, {100, 0}, {100, 100});
    RectTransform* child = Box("a-child", a, {0, 0}, {50, 50});
    RectTransform* off = Box("off", root, {0, 0}, {10, 10});
    RectTransform* disabled = Box("disabled", root, {0, 0}, {10, 10});
    ImageOn(a, "A"), ImageOn(b, "B"), ImageOn(child, "C"), ImageOn(off, "X");
    // Two ways of being off: here only the component is disabled, while "off" has its whole object
    // deactivated. Neither may leave a draw behind.
    ImageOn(disabled, "Y").SetEnabled(false);
    off->gameObject().SetActive(false);
    Frames();
    const auto& draws = DrawNow();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].texture, "A");
    EXPECT_EQ(draws[1].texture, "C");  // children over their parent, before the parent's next sibling
    EXPECT_EQ(draws[2].texture, "B");
    // The canvas is centred on the 720 x 1280 screen: "a" spans 210..310 across, 590..690 up.
    EXPECT_FLOAT_EQ(draws[0].dest.corners[0].x, 210);
    // Corner 0 is the lower left and corner 2 the upper right, with y pointing up.
    EXPECT_FLOAT_EQ(draws[0].dest.corners[0].y, 590);
    EXPECT_FLOAT_EQ(draws[0].dest.corners[2].x, 310);
    EXPECT_FLOAT_EQ(draws[0].dest.corners[2].y, 690);
}

TEST_F(CanvasRendererTest, HigherSortingOrderCanvasesDrawOnTop) {
    GameObject* top = GameObject::Create<RectTransform>("Popup");
    // Sorting works on whole canvases: order 10 puts everything under the popup after the root
    // canvas, and what is drawn later covers what came before.
    top->AddComponent<Canvas>().SetSortingOrder(10);
    ImageOn(Box("popup", &top->transform(), {0, 0}, {50, 50}), "popup");
    ImageOn(Box("under", root, {0, 0}, {50, 50}), "under");
    Frames();
    const auto& draws = DrawNow();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].texture, "under");
    EXPECT_EQ(draws[1].texture, "popup");
}

TEST_F(CanvasRendererTest, GroupAlphaFadesTheSubtreeAndZeroHidesIt) {
    RectTransform* group = Box("group", root, {0, 0}, {200, 200}, false);
    auto& cg = group->gameObject().AddComponent<CanvasGroup>();
    cg.SetAlpha(0.5f);
    Image& img = ImageOn(Box("inner", group, {0, 0}, {50, 50}), "inner");
    img.SetColor({1, 0, 0, 0.8f});
    Frames();
    ASSERT_EQ(DrawNow().size(), 1u);
    // The group's 0.5 times the image's own 0.8 gives 0.4; the colour channels are not faded.
    EXPECT_FLOAT_EQ(recorder.draws()[0].tint.a, 0.4f);
    EXPECT_FLOAT_EQ(recorder.draws()[0].tint.r, 1.0f);
    // No Frames call follows, so the draw itself must notice the new alpha. At 0 the subtree gives
    // no draws at all, rather than invisible ones.
    cg.SetAlpha(0);
    EXPECT_TRUE(DrawNow().empty());
}

TEST_F(CanvasRendererTest, MasksClipTheirSubtreeOnly) {
    RectTransform* view = Box("view", root, {0, 0}, {100, 60}, false);
    view->gameObject().AddComponent<RectMask2D>();
    ImageOn(Box("content", view, {0, 0}, {400, 400}), "content");
    ImageOn(Box("outside", root, {200, 0}, {20, 20}), "outside");
    Frames();
    const auto& draws = DrawNow();
    ASSERT_EQ(draws.size(), 2u);
    // The mask is 100 x 60 around the screen's centre (360,640), so its clip starts at 360 - 50 =
    // 310 and 640 - 30 = 610. The 400 x 400 content is still one draw, cut by the clip.
    EXPECT_EQ(draws[0].clip, (engine::Rect{310, 610, 100, 60}));
    // A negative width stands for "no clip"; a width of 0 would be an empty clip instead.
    EXPECT_LT(draws[1].clip.width, 0) << "a sibling after the mask is not clipped";
}

TEST_F(CanvasRendererTest, SlicedImagesDrawNineQuadsAndRadialFillsDrawTriangles) {
    RectTransform* r = Box("sliced", root, {0, 0}, {300, 200});
    auto sprite = SpriteOf("panel", 64, 64);
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 16;
    Image* img = r->GetComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    Frames();
    const auto& sliced = DrawNow();
    ASSERT_EQ(sliced.size(), 9u);
    // The lower-left corner piece keeps the border's 16 units and takes the texture's lower-left.
    EXPECT_FLOAT_EQ(sliced[0].dest.corners[2].x - sliced[0].dest.corners[0].x, 16);
    // Source rectangles count from the texture's top, unlike the corners: the lowest 16 rows of a
    // 64 high texture start at 64 - 16 = 48.
    EXPECT_EQ(sliced[0].source, (engine::Rect{0, 48, 16, 16}));

    img->SetType(Image::Type::Filled);
    img->SetFillMethod(FillMethod::Radial360);
    // 0.3 of a turn is 108 degrees, which sweeps past a corner of the rectangle, so one triangle
    // cannot cover it. It still has to be a single draw.
    img->SetFillAmount(0.3f);
    const auto& filled = DrawNow();
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_GT(filled[0].triangles, 1);
}

TEST_F(CanvasRendererTest, ShadowsDrawFirstMovedAndInTheirColour) {
    Image& img = ImageOn(Box("star", root, {0, 0}, {100, 100}), "star");
    img.SetColor({1, 1, 1, 0.5f});
    auto& shadow = img.gameObject().AddComponent<Shadow>();
    shadow.SetEffectColor({0, 0, 0, 0.8f});
    shadow.SetEffectDistance({4, -6});
    Frames();
    const auto& draws = DrawNow();
    ASSERT_EQ(draws.size(), 2u);
    // The shadow comes first in the list so that the image covers it. The distance (4,-6) moves it
    // right and, with y up, down.
    EXPECT_FLOAT_EQ(draws[0].dest.corners[0].x, draws[1].dest.corners[0].x + 4);
    EXPECT_FLOAT_EQ(draws[0].dest.corners[0].y, draws[1].dest.corners[0].y - 6);
    EXPECT_FLOAT_EQ(draws[0].tint.r, 0);
    // The shadow's 0.8 times the image's 0.5 gives 0.4, so a fading image takes its shadow along.
    EXPECT_FLOAT_EQ(draws[0].tint.a, 0.4f) << "the shadow takes the graphic's alpha";
    EXPECT_FLOAT_EQ(draws[1].tint.r, 1);
}

TEST_F(CanvasRendererTest, RawImagesScrollAndRepeatThroughTheirUvRectangle) {
    RectTransform* r = Box("strip", root, {0, 0}, {200, 50}, false);
    RawImage& raw = r->gameObject().AddComponent<RawImage>();
    auto t = std::make_shared<Texture>();
    t->name = "stripes";
    t->width = 64, t->height = 16;
    raw.SetTexture(t);
    raw.SetUvRect({0.25f, 0, 1, 1});  // scrolled a quarter: the tail, then the head again
    Frames();
    const auto& scrolled = DrawNow();
    ASSERT_EQ(scrolled.size(), 2u);
    // A quarter of 64 texels is 16, so the first piece shows 16 to 64 and the second wraps round
    // to 0 to 16. The first holds 48 of 64 texels and so gets 150 of the 200 units, and the second
    // must join it without a gap.
    EXPECT_EQ(scrolled[0].source, (engine::Rect{16, 0, 48, 16}));
    EXPECT_EQ(scrolled[1].source, (engine::Rect{0, 0, 16, 16}));
    EXPECT_FLOAT_EQ(scrolled[0].dest.corners[1].x - scrolled[0].dest.corners[0].x, 150);
    EXPECT_FLOAT_EQ(scrolled[1].dest.corners[0].x, scrolled[0].dest.corners[1].x);
    raw.SetUvRect({0, 0, 3, 0.5f});  // three times across, the lower half
    const auto& repeated = DrawNow();
    ASSERT_EQ(repeated.size(), 3u);
    // The lower half of a 16 high texture starts at row 8, as rows count from the top.
    for (const auto& d : repeated) EXPECT_EQ(d.source, (engine::Rect{0, 8, 64, 8}));
}

TEST_F(CanvasRendererTest, LabelPicturesAreMadeOnlyWhenTextStyleOrSizeChange) {
    auto raster = std::make_unique<CountingRasterizer>();
    // Ownership moves to the rasterizer slot on the next line, so this plain pointer is good only
    // while the rasterizer stays installed, that is until TearDown.
    CountingRasterizer* counter = raster.get();
    TextRasterizer::Install(std::move(raster));
    RectTransform* r = Box("label", root, {0, 0}, {300, 60}, false);
    Text& text = r->gameObject().AddComponent<Text>();
    text.SetText("你好");
    text.SetFontSize(30);
    Frames();
    for (int i = 0; i < 3; ++i) DrawNow();
    EXPECT_EQ(counter->calls, 1);
    // The colour is left to the tint, so a label that changes colour needs no new picture; its
    // green channel shows that the draw did change.
    text.SetColor({1, 0, 0, 1});  // drawn as a tint
    DrawNow();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_FLOAT_EQ(recorder.draws().back().tint.g, 0.0f);
    text.SetText("再见");
    DrawNow();
    EXPECT_EQ(counter->calls, 2);
    r->SetSizeDelta({200, 60});
    DrawNow();
    EXPECT_EQ(counter->calls, 3);
    // Upper-left alignment (the default): the picture's top-left corner is the rectangle's.
    const auto& d = recorder.draws().back();
    // Corner 3 is the upper left. The narrower box still sits around (360,640), so it starts at
    // 360 - 100 = 260 and its top is 640 + 30 = 670.
    EXPECT_FLOAT_EQ(d.dest.corners[3].x, 260);
    EXPECT_FLOAT_EQ(d.dest.corners[3].y, 670);
}

TEST_F(CanvasRendererTest, AWindowOpenedAgainReusesTheLabelsItShowedButNotACountersFrames) {
    auto raster = std::make_unique<CountingRasterizer>();
    CountingRasterizer* counter = raster.get();
    TextRasterizer::Install(std::move(raster));
    // Builds a label as a new object each time, so a picture that is reused must have been found
    // by its content and not by the component that showed it first.
    auto open = [&](const char* words, Vector2 size) -> GameObject& {
        RectTransform* r = Box("label", root, {0, 0}, size, false);
        Text& text = r->gameObject().AddComponent<Text>();
        text.SetText(words);
        Frames();
        return r->gameObject();
    };
    auto showFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) DrawNow();
    };
    GameObject& window = open("恭喜过关", {300, 60});
    // Shown for 40 frames, the label counts as one worth keeping, and its picture then outlasts
    // 130 frames without it. Both numbers matter to what the cache does, so shortening them
    // changes the test.
    showFor(40);
    DestroyImmediate(&window);
    showFor(130);  // long gone from the screen
    open("恭喜过关", {300, 60});
    DrawNow();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(recorder.draws().back().texture, "label");

    // A label that changes every frame keeps none of what it showed; another size is another picture.
    GameObject& running = open("0", {300, 60});
    Text& value = *running.GetComponent<Text>();
    for (int i = 1; i <= 40; ++i) {
        value.SetText(std::to_string(i));
        DrawNow();
    }
    // Taken after the counter has run, so the check at the end covers two pictures only: "7",
    // which was up for just one frame and must be made anew, and the old words at width 200, which
    // do not match the picture made at 300.
    const int made = counter->calls;
    value.SetText("7");
    DrawNow();
    open("恭喜过关", {200, 60});
    DrawNow();
    EXPECT_EQ(counter->calls, made + 2);
}

TEST_F(CanvasRendererTest, LabelsOutOfSightGetTheirPicturesWhenTheyComeIntoIt) {
    auto raster = std::make_unique<CountingRasterizer>();
    CountingRasterizer* counter = raster.get();
    TextRasterizer::Install(std::move(raster));
    // A 200 x 100 window on a strip of pages, as a page view has.
    RectTransform* view = Box("view", root, {0, 0}, {200, 100}, false);
    view->gameObject().AddComponent<RectMask2D>();
    RectTransform* strip = Box("strip", view, {0, 0}, {1000, 100}, false);
    auto label = [&](const char* name, Vector2 at, Vector2 size, TextAnchor align, const char* words) -> Text& {
        Text& text = Box(name, strip, at, size, false)->gameObject().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(20);
        text.SetAlignment(align);
        // Lets a line run out of its rectangle, which the "spills" label depends on.
        text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
        return text;
    };
    // The window spans -100 to 100 on the strip. This label lies inside it, "edge" covers 90 to
    // 190 and so crosses the border, "spills" covers -160 to -120 but its text runs right, and
    // "next page" at 350 to 450 is wholly outside.
    label("shown", {0, 0}, {100, 40}, TextAnchor::MiddleCenter, "一");
    label("edge", {140, 0}, {100, 40}, TextAnchor::MiddleLeft, "二");  // its rectangle crosses the window's edge
    // Its rectangle lies wholly outside, but its long line runs back into the window.
    label("spills", {-140, 0}, {40, 40}, TextAnchor::MiddleLeft, "三三三三三三三三三三三三");
    Text& next = label("next page", {400, 0}, {100, 40}, TextAnchor::MiddleCenter, "四");
    Frames();
    DrawNow();
    // The exact list, in tree order, also shows that the fourth label was not made yet.
    EXPECT_EQ(counter->made, (std::vector<std::string>{"一", "二", "三三三三三三三三三三三三"}));
    // Moves the strip by one page of 400, which puts "next page" in the middle of the window. Its
    // picture is the fourth and last one to be made.
    strip->SetAnchoredPosition({-400, 0});  // the next page slides in
    Frames();
    DrawNow();
    EXPECT_EQ(counter->made.back(), "四");
    EXPECT_EQ(counter->calls, 4);
    EXPECT_EQ(recorder.draws().back().texture, "label");

    // A label that has its picture keeps drawing it out of sight, as before: nothing is made again.
    strip->SetAnchoredPosition({0, 0});
    Frames();
    DrawNow();
    EXPECT_EQ(counter->calls, 4);
    // Everything at once, when asked, out of sight or not.
    canvasRenderer.SetMakeLabelsOutOfSight(true);
    // The label is out of sight again and its new words have no picture yet, so only the switch
    // above can cause this one to be made.
    next.SetText("五");
    Frames();
    DrawNow();
    EXPECT_EQ(counter->made.back(), "五");
}

}  // namespace
}  // namespace engine
