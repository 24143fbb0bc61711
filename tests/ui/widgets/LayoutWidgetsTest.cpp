/*
 * Builds small trees of rectangles, adds a layout widget and compares the positions, offsets or
 * corners it produces with numbers worked out beforehand. The grid pattern's parsing needs no
 * scene; the other tests use the fixture's canvas or make one of their own. Where a widget acts at
 * start-up, its children and fields are put in place before the BuildScope closes, or the screen
 * is set before the widget is added. Cases that make a widget in a loop destroy it and run a
 * frame, so that the next case starts without it.
 */
#include <algorithm>
#include <cmath>

#include "../UiWindowScene.h"
#include "engine/ui/InputField.h"
#include "ui/widgets/UICanvasFit.h"
#include "ui/widgets/UICircleLayout.h"
#include "ui/widgets/UIFullBleed.h"
#include "ui/widgets/UIGridPattern.h"
#include "ui/widgets/UIInputCounter.h"
#include "ui/widgets/UILayoutFill.h"
#include "ui/widgets/UISafeArea.h"

namespace uitest {
namespace {

class LayoutWidgetsTest : public UiWindowScene {
protected:
    // Without a parent the node goes under the fixture's canvas, not to the top of the scene.
    GameObject* Node(const char* name, Transform* parent = nullptr, Vector2 size = {60, 60}) {
        return Box(name, parent ? parent : &canvasObject->transform(), {0, 0}, size);
    }
    // Keeps sibling order and leaves out children that are switched off, so the expected lists
    // must name the visible children in that order.
    static std::vector<Vector2> ActivePositions(const Transform& t) {
        std::vector<Vector2> out;
        for (Transform* c : t.GetChildren())
            if (c->gameObject().activeSelf()) out.push_back({c->localPosition().x, c->localPosition().y});
        return out;
    }
    static void ExpectNear(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
        // Stops before the loop could index past the shorter list. An ASSERT in a helper ends only
        // the helper: the calling test records the failure and goes on.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "point " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "point " << i;
        }
    }
};

TEST(UIGridPatternData, PatternsReadAsRowsOfCellsAndPositionsCentredWithYUp) {
    struct Case {
        const char* pattern;
        // Turns are clockwise: for 90 degrees each column, read from the bottom up, becomes a row.
        // In "110,000" the first column reads 0, 1 and the last 0, 0, which gives the rows 01, 01,
        // 00.
        int angle;
        std::vector<std::vector<int>> rows;
        std::vector<Vector2> cells;
    };
    const Case cases[] = {
        {"111,000,111", 0, {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}, {{-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}}},
        {"111", 0, {{1, 1, 1}}, {{-1, 0}, {0, 0}, {1, 0}}},
        {"1x2,", 0, {{1, 0, 2}}, {{-1, 0}, {1, 0}}},  // a letter is 0; a final comma adds no row
        {"10,00", 0, {{1, 0}, {0, 0}}, {{-0.5f, 0.5f}}},
        // A quarter turn of the two-row pattern makes it three rows of two.
        {"110,000", 90, {{0, 1}, {0, 1}, {0, 0}}, {{0.5f, 1}, {0.5f, 0}}},
        {"110,000", 180, {{0, 0, 0}, {0, 1, 1}}, {{0, -0.5f}, {1, -0.5f}}},
        {"", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " @" << c.angle);
        const auto rows = UIGridPattern::GetArrayData(c.pattern, c.angle);
        EXPECT_EQ(rows, c.rows);
        // A non-zero cell gives the point (column - (columns - 1) / 2, (rows - 1) / 2 - row). In
        // "10,00" the cell at row 0, column 0 of a 2 x 2 grid lands at (0 - 0.5, 0.5 - 0) = (-0.5,
        // 0.5).
        const auto cells = UIGridPattern::GetArrayPos(c.pattern, c.angle);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_NEAR(cells[i].x, c.cells[i].x, 1e-6f) << i;
            EXPECT_NEAR(cells[i].y, c.cells[i].y, 1e-6f) << i;
        }
        if (c.angle == 0) {
            // Digits only: the rows written back are the pattern again.
            std::string back;
            for (const auto& r : rows) {
                if (!back.empty()) back += ',';
                for (int v : r) back += static_cast<char>('0' + v);
            }
            // Patterns with other characters are left out because reading loses them: "1x2," would
            // be written back as "102".
            if (std::string(c.pattern).find_first_not_of("0123456789,") == std::string::npos) {
                EXPECT_EQ(back, c.pattern);
            }
        }
    }
}

TEST_F(LayoutWidgetsTest, GridPatternCopiesItsFirstChildAndHidesTheSpareOnes) {
    GameObject* grid = Node("grid", nullptr, {300, 300});
    GameObject* cell = Node("cell", &grid->transform());
    // A scale that differs from one shows below that a copy does not take over the first child's
    // scale.
    cell->transform().SetLocalScale({2, 2, 2});
    auto& pattern = grid->AddComponent<UIGridPattern>();
    grid->transform().SetLocalEulerAngles({0, 0, 30});
    pattern.LoadFromData("111,000,111", 0);
    // Six cells are set in the pattern and one child was there already, so five copies were added.
    ASSERT_EQ(grid->transform().childCount(), 6);
    EXPECT_EQ(grid->transform().GetChild(5)->gameObject().name(), "cell");
    EXPECT_EQ(grid->transform().GetChild(5)->localScale(), Vector3::one());
    EXPECT_NEAR(grid->transform().eulerAngles().z, 0, 1e-4f) << "the pattern's own turn is cleared";
    // Positions are the cell coordinates times the default grid size of 70: (-1, 1) becomes (-70,
    // 70).
    ExpectNear(ActivePositions(grid->transform()), {{-70, 70}, {0, 70}, {70, 70}, {-70, -70}, {0, -70}, {70, -70}});

    pattern.gridSize = 50;
    pattern.LoadFromData("11", 0);
    EXPECT_EQ(grid->transform().childCount(), 6) << "no child is removed";
    // Two cells half a step either side of the centre at size 50 give -25 and 25. The four
    // children left over are switched off, so ActivePositions skips them.
    ExpectNear(ActivePositions(grid->transform()), {{-25, 0}, {25, 0}});
}

TEST_F(LayoutWidgetsTest, CircleLayoutPlacesActiveChildrenCounterClockwiseFromUp) {
    using M = UICircleLayout::ModeEnum;
    struct Case {
        M mode;
        int children;
        float offset, spacing;
        std::vector<Vector2> at;
    };
    // Height of an equilateral triangle of side 100, about 86.6: the sideways reach of a point 60
    // or 120 degrees from up on the circle of radius 100.
    const float h = std::sqrt(3.0f) / 2 * 100;
    const Case cases[] = {
        {M::AverageFill, 4, 0, 0, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
        {M::AverageFill, 3, 0, 0, {{0, 100}, {-h, -50}, {h, -50}}},
        {M::AverageFill, 1, 90, 0, {{-100, 0}}},
        {M::FixedStep, 3, -90, 30, {{100, 0}, {h, 50}, {50, h}}},
    };
    // An angle a, counted counter-clockwise from up, gives (-100 sin a, 100 cos a). AverageFill
    // divides 360 degrees by the number of active children; FixedStep adds the spacing each time.
    // The last case takes -90, -60 and -30 degrees, hence (100, 0), (86.6, 50) and (50, 86.6).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children");
        GameObject* ring = Node("ring", nullptr, {300, 300});
        auto& layout = ring->AddComponent<UICircleLayout>();
        layout.mode = c.mode;
        layout.offset = c.offset;
        layout.spacing = c.spacing;
        layout.radius = 100;
        for (int i = 0; i < c.children; ++i) Node("dot", &ring->transform());
        // Must not be counted: with four visible children a fifth share would make the step 72
        // degrees instead of 90.
        Node("hidden", &ring->transform())->SetActive(false);
        // The fields and children were set after the component was added, so the layout is asked
        // for explicitly.
        layout.ManualUpdateLayout();
        ExpectNear(ActivePositions(ring->transform()), c.at);
        Destroy(ring);
        Frames(1);
    }

    GameObject* ring = Node("ring", nullptr, {300, 300});
    auto& layout = ring->AddComponent<UICircleLayout>();
    layout.radius = 100;
    layout.lookAtToPivot = true;
    for (int i = 0; i < 4; ++i) Node("arrow", &ring->transform());
    layout.ManualUpdateLayout();
    for (Transform* child : ring->transform().GetChildren()) {
        // The two checks below work as a pair. A cross product near zero puts both directions on
        // one line, which would also hold for an arrow pointing outwards; the positive dot product
        // rules that out.
        const Vector3 up = child->TransformDirection({0, 1, 0});
        const Vector3 toCentre = ring->transform().position() - child->position();
        EXPECT_NEAR(up.x * toCentre.y - up.y * toCentre.x, 0, 1e-2f) << "up points along the centre line";
        EXPECT_GT(up.x * toCentre.x + up.y * toCentre.y, 0) << "towards the centre";
    }
}

TEST_F(LayoutWidgetsTest, LayoutFillMakesMaxCountItemsFromItsFirstChildOrTemplate) {
    {
        BuildScope scope;
        GameObject* row = Node("row", nullptr, {400, 60});
        GameObject* item = Node("item", &row->transform());
        // An unusual position, so that the loop below can tell that the copies took it over from
        // the first child.
        item->transform().SetLocalPosition({5, 6, 0});
        row->AddComponent<UILayoutFill>();
    }
    Transform* row = canvasObject->transform().Find("row");
    // maxCount was left alone, so eight is its default: the original and seven copies.
    ASSERT_EQ(row->childCount(), 8) << "the first child counts as one of the eight";
    for (Transform* c : row->GetChildren()) {
        EXPECT_EQ(c->gameObject().name(), "item");
        EXPECT_EQ(c->localPosition(), (Vector3{5, 6, 0}));
    }

    {
        BuildScope scope;
        GameObject* list = Node("list", nullptr, {400, 60});
        auto& fill = list->AddComponent<UILayoutFill>();
        fill.maxCount = 3;
        fill.prefab =
            Template("star", [](Transform* parent) { return GameObject::Create<RectTransform>("s", parent); });
    }
    Transform* list = canvasObject->transform().Find("list");
    ASSERT_EQ(list->childCount(), 3);
    // The object is named after the template, although the template's function created it as "s".
    EXPECT_EQ(list->GetChild(2)->gameObject().name(), "star");

    LogCapture log;
    {
        BuildScope scope;
        Node("empty", nullptr)->AddComponent<UILayoutFill>();
    }
    // Neither a child nor a template is there to copy, so the widget logs and makes nothing. The
    // object's name follows "for" directly in the logged text, and the match depends on that.
    EXPECT_TRUE(log.Contains("Need set a prefab Gameobject forempty"));
    EXPECT_EQ(canvasObject->transform().Find("empty")->childCount(), 0);
}

TEST_F(LayoutWidgetsTest, CanvasFitMatchesTheHeightOnWideScreensOnly) {
    struct Case {
        PixelSize screen;
        bool matched;
    };
    // Width over height is 0.75 and 0.7 for the matched screens, 0.45 and 0.5625 for the others.
    // The switch therefore lies above the 720 x 1280 shape, which itself does not match the
    // height.
    for (const Case& c :
         {Case{{1080, 1440}, true}, Case{{700, 1000}, true}, Case{{1080, 2400}, false}, Case{{720, 1280}, false}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        // Set before the widget is added, because the result is checked straight afterwards with
        // no frame run in between.
        platform->SetScreenSize(c.screen);
        GameObject* go = GameObject::Create<RectTransform>("fit");
        auto& scaler = go->AddComponent<CanvasScaler>();
        go->AddComponent<Canvas>();
        auto& fit = go->AddComponent<UICanvasFit>();
        EXPECT_EQ(UICanvasFit::Instance, &fit);
        EXPECT_EQ(fit.isMatchedHeightFull, c.matched);
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), c.matched ? 1.0f : 0.0f);
        Destroy(go);
        Frames(1);
        // The frame lets the destruction take effect, after which the static pointer no longer
        // refers to the old widget.
        EXPECT_EQ(UICanvasFit::Instance, nullptr);
    }
}

TEST_F(LayoutWidgetsTest, SafeAreaTakesThePlatformsInsetsOrTheTallPhoneDefaults) {
    struct Case {
        PixelSize screen;
        std::optional<PixelRect> safe;  // none: the whole screen
        const char* model;
        Vector2 offsetMin, offsetMax;
    };
    // The expected offsets are in canvas units, the safe areas in pixels from the bottom left. For
    // {30, 0, 680, 1280} the left inset is 30 and the right one 720 - 30 - 680 = 10, written as
    // -10 because offsetMax is negative inwards. The last case shows that reported insets win over
    // the defaults on a tall screen.
    const Case cases[] = {
        {{720, 1280}, std::nullopt, "Headless", {0, 0}, {0, 0}},
        {{1080, 2400}, std::nullopt, "Headless", {0, 34}, {0, -52}},  // ratio 0.45
        {{720, 1280}, std::nullopt, "iPhone11,2", {0, 34}, {0, -52}},
        // A notch of 88 and a home bar of 68 pixels on the reference canvas.
        {{720, 1280}, PixelRect{0, 68, 720, 1124}, "Headless", {0, 68}, {0, -88}},
        {{720, 1280}, PixelRect{30, 0, 680, 1280}, "Headless", {30, 0}, {-10, 0}},
        // On a 1080-wide screen the canvas is scaled by 1.5: 132 pixels are 88 units.
        {{1080, 2400}, PixelRect{0, 102, 1080, 2166}, "Headless", {0, 68}, {0, -88}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " " << c.model);
        platform->SetScreenSize(c.screen);
        if (c.safe) platform->SetSafeArea(*c.safe);
        platform->SetDeviceModel(c.model);
        // Brings the canvas scale up to date with the new screen first, since the widget's result
        // depends on it: 102 pixels are 68 units at a scale of 1.5.
        Canvas::ForceUpdateCanvases();
        GameObject* panel = Stretched("panel", &canvasObject->transform());
        auto& area = panel->AddComponent<UISafeArea>();
        auto* r = panel->GetComponent<RectTransform>();
        EXPECT_NEAR(r->offsetMin().x, c.offsetMin.x, 1e-3f);
        EXPECT_NEAR(r->offsetMin().y, c.offsetMin.y, 1e-3f);
        EXPECT_NEAR(r->offsetMax().x, c.offsetMax.x, 1e-3f);
        EXPECT_NEAR(r->offsetMax().y, c.offsetMax.y, 1e-3f);
        // The top edge carries the sign of offsetMax, so an inset of 88 reads as -88.
        EXPECT_NEAR(area.edgeRect.top, c.offsetMax.y, 1e-3f);
        Destroy(panel);
        Frames(1);
    }
}

// A canvas fitted to the safe area, a panel pulled in to it and a backdrop spread back out: when
// the insets or the screen change (a turned phone, a resized window) all three follow.
TEST_F(LayoutWidgetsTest, SafeAreaPanelAndFullBleedBackdropFollowTheScreen) {
    GameObject* safeCanvas = GameObject::Create<RectTransform>("safeCanvas");
    auto& scaler = safeCanvas->AddComponent<CanvasScaler>();
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler.SetFitsSafeArea(true);
    Canvas& canvas = safeCanvas->AddComponent<Canvas>();
    GameObject* panel = Stretched("panel", &safeCanvas->transform());
    panel->AddComponent<UISafeArea>();
    GameObject* window = Stretched("window", &panel->transform());
    // Sits two levels inside the inset panel. Stretched alone would stop at the safe area, so
    // reaching the screen's edges is UIFullBleed's work.
    GameObject* dark = Stretched("dark", &window->transform());
    dark->AddComponent<UIFullBleed>();
    struct Case {
        PixelSize screen;
        PixelRect safe;
    };
    for (const Case& c : {Case{{720, 1280}, {0, 0, 720, 1280}}, Case{{720, 1280}, {0, 68, 720, 1124}},
                          Case{{720, 1600}, {0, 68, 720, 1444}}, Case{{960, 1280}, {40, 0, 880, 1280}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " safe " << c.safe.y << "+"
                                        << c.safe.height);
        platform->SetScreenSize(c.screen);
        platform->SetSafeArea(c.safe);
        // The same objects live through the four cases and are not updated by hand; running frames
        // is what makes them follow.
        Frames(2);
        // The reference 720 x 1280 fits the safe area whole.
        const float s = std::min(c.safe.width / 720.0f, c.safe.height / 1280.0f);
        // The shorter fit decides: a safe height of 1124 gives 1124 / 1280 = 0.878, although the
        // width would allow 1. The other three cases come to 1.
        EXPECT_NEAR(canvas.scaleFactor(), std::min(1.0f, s), 1e-4f);
        const auto corners = [](GameObject* go) { return go->GetComponent<RectTransform>()->GetWorldCorners(); };
        // Corner 0 is the bottom left and corner 2 the top right. They are compared with screen
        // pixels directly, whatever the canvas scale.
        const auto p = corners(panel), d = corners(dark);
        EXPECT_NEAR(p[0].x, c.safe.x, 0.01f);
        EXPECT_NEAR(p[0].y, c.safe.y, 0.01f);
        EXPECT_NEAR(p[2].x, c.safe.x + c.safe.width, 0.01f);
        EXPECT_NEAR(p[2].y, c.safe.y + c.safe.height, 0.01f);
        EXPECT_NEAR(d[0].x, 0, 0.01f);
        EXPECT_NEAR(d[0].y, 0, 0.01f);
        EXPECT_NEAR(d[2].x, c.screen.width, 0.01f);
        EXPECT_NEAR(d[2].y, c.screen.height, 0.01f);
    }
    Destroy(safeCanvas);
    Frames(1);
}

TEST_F(LayoutWidgetsTest, InputCounterStepsWithinItsRangeAndReadsTypedNumbers) {
    // Held by pointer so that it can be closed in mid-test while the references made under it stay
    // in reach.
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Node("counter", nullptr, {400, 80});
    GameObject* minus = Box("minus", &go->transform(), {-160, 0}, {70, 70});
    minus->AddComponent<Image>();
    GameObject* plus = Box("plus", &go->transform(), {160, 0}, {70, 70});
    plus->AddComponent<Image>();
    GameObject* box = Box("field", &go->transform(), {0, 0}, {200, 70});
    box->AddComponent<Image>();
    auto& field = box->AddComponent<InputField>();
    GameObject* shown = Stretched("text", &box->transform());
    Text& label = shown->AddComponent<Text>();
    // Lets the tap in the middle of the field reach the box and its InputField instead of the text
    // lying over it.
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    auto& counter = go->AddComponent<UIInputCounter>();
    counter.buttonLeft = &minus->AddComponent<Button>();
    counter.buttonRight = &plus->AddComponent<Button>();
    counter.numberField = &field;
    counter.max = 3;
    std::vector<int> heard;
    counter.onCounterChange.AddListener([&](int v) { heard.push_back(v); });
    // The buttons, field and maximum are connected by now; closing the scope starts the counter,
    // which writes its value into the field.
    scope.reset();
    EXPECT_EQ(field.text(), "0");

    // Enters a number as a player would: tap for focus, type, confirm with Return. The old text is
    // cleared without an event, so that the new digits neither join it nor cause an extra change.
    auto type = [&](const std::string& s) {
        Tap(Centre(*box->GetComponent<RectTransform>()));
        field.SetTextWithoutNotify("");
        Input::TypeText(s);
        Frames(1);
        Input::PressKey(Key::Return);
        Input::ReleaseKey(Key::Return);
        Frames(1);
    };
    Tap(Centre(*minus->GetComponent<RectTransform>()));
    EXPECT_EQ(counter.counter(), 0);
    EXPECT_TRUE(heard.empty()) << "no change, no event";
    for (int i = 0; i < 5; ++i) Tap(Centre(*plus->GetComponent<RectTransform>()));
    EXPECT_EQ(counter.counter(), 3);
    // Five taps but three events: the two taps at the maximum change nothing and stay silent.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(field.text(), "3");

    type("2");
    EXPECT_EQ(counter.counter(), 2);
    type("250");
    EXPECT_EQ(counter.counter(), 3) << "clamped to the maximum";
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 2, 3}));
    // Brings the counter to 0 first. Text that is not a number leaves it at 0, so "abc" makes no
    // change, raises no event and is not overwritten.
    type("0");
    heard.clear();
    type("abc");
    EXPECT_EQ(counter.counter(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(field.text(), "abc") << "the typed text stays when nothing changes";

    // The range applies to the buttons and to typed text only; a caller of the setter has to keep
    // to it itself. The field still follows the value.
    counter.SetCounter(-7);
    EXPECT_EQ(counter.counter(), -7) << "the setter does not clamp";
    EXPECT_EQ(field.text(), "-7");
}

}  // namespace
}  // namespace uitest
