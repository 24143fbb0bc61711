/*
 * Exercises bar, slider pin and colour widgets by setting a value, running a known number of fixed
 * steps and comparing the result with a closed formula. Where a widget needs its images from the
 * start, a BuildScope is held while the fields are filled in and then released, which lets
 * creation proceed. Frame counts carry over within a test, so an added frame shifts the expected
 * values after it.
 */
#include <cmath>

#include "../UiWindowScene.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/UIAmountBar.h"
#include "ui/widgets/UIAmountLerpBar.h"
#include "ui/widgets/UIAnimateBar.h"
#include "ui/widgets/UIProgressAmount.h"
#include "ui/widgets/UISineColor.h"
#include "ui/widgets/UISliderPin.h"
#include "ui/widgets/UISwitchChild.h"

namespace uitest {
namespace {

class BarWidgetsTest : public UiWindowScene {
protected:
    GameObject* Node(const char* name, Transform* parent = nullptr, Vector2 size = {100, 40}) {
        return Box(name, parent ? parent : &canvasObject->transform(), {0, 0}, size);
    }
    Image& Filled(const char* name, Transform* parent) {
        auto& img = Node(name, parent)->AddComponent<Image>();
        img.SetType(Image::Type::Filled);
        img.SetFillMethod(FillMethod::Horizontal);
        return img;
    }
    // Counts each child's own flag, whatever the state of its parents.
    static int ActiveChildren(const Transform& t) {
        int n = 0;
        for (Transform* c : t.GetChildren()) n += c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Where a value eased by lerp(v, target, rate * dt) each frame stands after `frames`.
    float Eased(float from, float to, float rate, int frames) const {
        // Each frame leaves 1 - rate * dt of the gap, so the factor is raised to the number of
        // frames. From 1 to 0.4 at rate 2 and 60 steps a second, one frame leaves 0.4 + 0.6 *
        // 29/30 = 0.98.
        return to + (from - to) * std::pow(1 - rate * driver.step(), static_cast<float>(frames));
    }
    // Alpha is not compared.
    static void ExpectColor(Color got, Color want, float tolerance = 1e-4f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }
};

TEST_F(BarWidgetsTest, AmountBarClampsCountsAndWidensWithItsSlots) {
    GameObject* bar = Node("bar");
    GameObject* slots = Node("slots", &bar->transform());
    GameObject* filled = Node("filled", &bar->transform());
    for (int i = 0; i < 10; ++i) {
        Node("slot", &slots->transform());
        Node("fill", &filled->transform());
    }
    auto& shown = slots->AddComponent<UISwitchChild>();
    shown.mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto& full = filled->AddComponent<UISwitchChild>();
    full.mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto& amount = bar->AddComponent<UIAmountBar>();
    amount.amountSwitchChild = &shown;
    amount.indexSwitchChild = &full;

    struct Case {
        bool max;  // which property is set
        int set;
        int maxCount, curCount;
        float width;
        int slotsShown, slotsFilled;
    };
    // The rows run in order on one bar, so each starts from the state the row above left. Widths
    // follow 100 + 40 per slot: 3 slots give 220, 10 give 500 and 0 give 100. Setting the maximum
    // leaves the current count alone, which is how a maximum of 0 can stand beside 10 filled ones
    // until the last row sets the count again.
    const Case cases[] = {
        {true, 3, 3, 10, 220, 3, 10},  // the filled count is clamped only when it is set next
        {false, 2, 3, 2, 220, 3, 2},      {false, 11, 3, 3, 220, 3, 3},  {true, 12, 10, 3, 500, 10, 3},
        {false, 11, 10, 10, 500, 10, 10}, {true, -4, 0, 10, 100, 0, 10}, {false, -1, 0, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.max ? "maxCount " : "curCount ") << c.set);
        if (c.max)
            amount.SetMaxCount(c.set);
        else
            amount.SetCurCount(c.set);
        EXPECT_EQ(amount.maxCount(), c.maxCount);
        EXPECT_EQ(amount.curCount(), c.curCount);
        EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->rect().width, c.width);
        EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->rect().height, 40) << "the height is kept";
        EXPECT_EQ(ActiveChildren(slots->transform()), c.slotsShown);
        EXPECT_EQ(ActiveChildren(filled->transform()), c.slotsFilled);
    }
    EXPECT_EQ(amount.GetChildPosition(1), slots->transform().GetChild(1)->position());
}

TEST_F(BarWidgetsTest, LerpBarShowsALossAtOnceWithATailAndAGainAsABarToGrowInto) {
    // Held until both images are assigned, so the bar is created with its references in place.
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Node("hp");
    Image& trail = Filled("trail", &go->transform());
    Image& front = Filled("front", &go->transform());
    auto& bar = go->AddComponent<UIAmountLerpBar>();
    bar.mColorBar1 = &trail;
    bar.mColorBar2 = &front;
    scope.reset();
    EXPECT_FLOAT_EQ(trail.fillAmount(), 1) << "full unless it animates from the start";

    // On a loss the front bar jumps to the new value and the trail eases down behind it.
    bar.progress = 0.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(front.fillAmount(), 0.4f);
    EXPECT_NEAR(trail.fillAmount(), Eased(1, 0.4f, 2, 1), 1e-5f);
    EXPECT_EQ(trail.color(), bar.damageColor);
    // With the frame above this makes 30, half a second.
    Frames(29);
    EXPECT_FLOAT_EQ(front.fillAmount(), 0.4f);
    EXPECT_NEAR(trail.fillAmount(), Eased(1, 0.4f, 2, 30), 1e-4f) << "the tail shrinks at rate 2";

    // Puts the bar back to a known 0.4. The trail is still near 0.62 at this point, and the rise
    // has to start from an exact value for the formula below to hold.
    bar.ForceSetProgress(0.4f);
    bar.progress = 0.9f;
    // On a gain the roles swap: the trail jumps to 0.9 and the front eases up to about 0.72 in
    // these 30 frames.
    Frames(30);
    EXPECT_FLOAT_EQ(trail.fillAmount(), 0.9f);
    EXPECT_EQ(trail.color(), bar.healColor);
    EXPECT_NEAR(front.fillAmount(), Eased(0.4f, 0.9f, 2, 30), 1e-4f);
}

TEST_F(BarWidgetsTest, ProgressAmountPulsesItsBackgroundInTheDangerRangeOnly) {
    struct Case {
        float progress;
        bool pulses;
    };
    // The range includes its upper edge: 0.2 pulses and 0.21 does not.
    for (const Case& c : {Case{0.15f, true}, Case{0.2f, true}, Case{0.21f, false}, Case{0.8f, false}}) {
        SCOPED_TRACE(c.progress);
        auto scope = std::make_unique<BuildScope>();
        GameObject* go = Node("amount");
        Image& bg = Node("bg", &go->transform())->AddComponent<Image>();
        auto& amount = go->AddComponent<UIProgressAmount>();
        amount.imageBg = &bg;
        amount.progress = c.progress;
        // Starting at the danger colour gives the cases that do not pulse a full gap to ease
        // across.
        bg.SetColor(amount.colorDanger);
        scope.reset();
        // Fade time grows by 2 x dt: a triangle pulse from the background colour to danger and back
        // twice a second.
        struct Point {
            int frames;  // since the first update
            float w;
        };
        int ran = 0;
        // At 60 steps a second, 8 frames bring the fade time to 16/60, and twice that is 0.533.
        // Frame 15 reaches 0.5, the peak; frame 23 is on the way down at 2 * (1 - 46/60) = 0.467;
        // frame 30 is back at the background colour.
        for (const Point& p : {Point{8, 0.5333333f}, Point{15, 1.0f}, Point{23, 0.4666667f}, Point{30, 0.0f}}) {
            // The points count from the start, so only the frames since the last one are run.
            Frames(p.frames - ran);
            ran = p.frames;
            // Without a pulse, 5/6 of the gap is left after each frame, so frame 8 stands at about
            // 0.23 of the way to danger.
            if (c.pulses) {
                ExpectColor(bg.color(), Color::LerpUnclamped(amount.colorBg, amount.colorDanger, p.w), 1e-3f);
            } else {
                // Eases from where it was towards the background colour by 10 x dt a frame.
                ExpectColor(bg.color(),
                            Color::LerpUnclamped(amount.colorBg, amount.colorDanger,
                                                 std::pow(1 - 10 * driver.step(), float(p.frames))),
                            1e-3f);
            }
        }
        Destroy(go);
        // Lets the destruction go through before the next case builds its own objects.
        Frames(1);
    }
}

TEST_F(BarWidgetsTest, ProgressAmountColoursARiseAndAFallApart) {
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Node("amount");
    Image& bottom = Filled("bottom", &go->transform());
    Image& top = Filled("top", &go->transform());
    auto& amount = go->AddComponent<UIProgressAmount>();
    amount.imageBottom = &bottom;
    amount.imageTop = &top;
    amount.progress = 0.5f;
    scope.reset();
    // The progress set before creation is shown at once, with no easing up to 0.5.
    Frames(1);
    EXPECT_EQ(top.color(), amount.colorHeal);
    EXPECT_FLOAT_EQ(top.fillAmount(), 0.5f);

    // For a rise the bottom image jumps ahead to the target and the top one eases after it at rate
    // 2.
    amount.progress = 0.9f;
    Frames(10);
    EXPECT_FLOAT_EQ(bottom.fillAmount(), 0.9f);
    EXPECT_EQ(bottom.color(), amount.colorIncrease);
    EXPECT_NEAR(top.fillAmount(), Eased(0.5f, 0.9f, 2, 10), 1e-4f);

    // For a fall the top image drops at once and the bottom one is left behind as the tail, in a
    // different colour.
    amount.progress = 0.1f;
    Frames(1);
    EXPECT_FLOAT_EQ(top.fillAmount(), 0.1f);
    EXPECT_EQ(bottom.color(), amount.colorReduce);
    EXPECT_GT(bottom.fillAmount(), 0.5f);
    // Ten seconds of clock, so the easing has run its course. Easing alone would only approach
    // 0.1.
    Frames(600);
    EXPECT_FLOAT_EQ(amount.shownProgress(), 0.1f) << "snaps once within 0.01";
    EXPECT_FLOAT_EQ(bottom.fillAmount(), 0.1f);
}

TEST_F(BarWidgetsTest, AnimateBarCutsItsTextureAndScrollsItEveryFrame) {
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Node("stripes");
    auto& raw = Node("raw", &go->transform())->AddComponent<RawImage>();
    raw.SetUvRect({0, 0, 4, 1});
    auto& bar = go->AddComponent<UIAnimateBar>();
    bar.m_barUI = &raw;
    bar.m_speed = 0.05f;
    scope.reset();
    // Each width is worked out from the original 4 and not from the last one: the steps give 2, 4,
    // 0 and 1. Scaling the current width instead would leave it at 0 after the -1.
    for (float set : {0.5f, 1.5f, -1.0f, 0.25f}) {
        bar.SetFillAmount(set);
        const float v = std::clamp(set, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(bar.FillAmount(), v);
        EXPECT_FLOAT_EQ(raw.transform().localScale().x, v);
        EXPECT_FLOAT_EQ(raw.transform().localScale().y, 1);
        EXPECT_FLOAT_EQ(raw.uvRect().width, 4 * v) << "the texture is cut, not squeezed";
    }
    // Three steps of 0.05 move x from 0 to -0.15; the fill calls above did not shift it.
    Frames(3);
    EXPECT_NEAR(raw.uvRect().x, -0.15f, 1e-6f) << "a step per frame, whatever the time";
}

TEST_F(BarWidgetsTest, SliderPinSitsAtTheMovingEndOfTheFill) {
    using D = Slider::Direction;
    struct Case {
        D direction;
        Vector2 pin;  // canvas units from the slider's centre
    };
    // The pin moves along the slider's axis and keeps its starting coordinate, -30 or 50, on the
    // other. At 0.3 of a 400 x 40 slider that gives x = -80 or 80 for the horizontal directions, y
    // = -8 or 8 for the vertical ones.
    const Case cases[] = {
        {D::LeftToRight, {-200 + 0.3f * 400, 50}},
        {D::RightToLeft, {200 - 0.3f * 400, 50}},
        {D::BottomToTop, {-30, -20 + 0.3f * 40}},
        {D::TopToBottom, {-30, 20 - 0.3f * 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        GameObject* go = Box("slider", &canvasObject->transform(), {0, 0}, {400, 40});
        auto& slider = go->AddComponent<Slider>();
        GameObject* fill = Box("fill", &go->transform(), {0, 0}, {0, 0});
        // Stretched anchors with no extra size make the fill's rectangle follow whatever anchors
        // the slider gives it.
        fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        slider.SetFillRect(fill->GetComponent<RectTransform>());
        slider.SetDirection(c.direction);
        slider.SetValue(0.3f);
        GameObject* pin = Box("pin", &go->transform(), {-30, 50}, {20, 20});
        pin->AddComponent<UISliderPin>().slider = &slider;
        // The pin is placed during a frame, so one has to run before its position is read.
        Frames(1);
        const Vector3 local = pin->transform().localPosition();
        EXPECT_NEAR(local.x, c.pin.x, 1e-3f);
        EXPECT_NEAR(local.y, c.pin.y, 1e-3f);
        Destroy(go);
        Frames(1);
    }
}

TEST_F(BarWidgetsTest, SineColorSwingsBetweenItsColoursFromHalfAPeriodIn) {
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Node("glow");
    auto& img = go->AddComponent<Image>();
    auto& sine = go->AddComponent<UISineColor>();
    sine.period = 1;
    sine.targetColor = {0, 0, 1, 1};
    sine.currentColor = {1, 1, 0, 1};
    scope.reset();
    Frames(1);
    // The phase starts at pi, so after one frame of 1/60 s the sine is about -0.105 and heading
    // down.
    EXPECT_NEAR(sine.GetValue(), std::sin(3.14159265f + 6.2831853f / 60), 1e-4f);
    // Both start outside the colour range, so the first sample replaces them.
    float lowest = 2, highest = -1;
    // Sixty frames are one whole period, enough to pass both extremes.
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        // Maps the sine from -1..1 to 0..1. Blue is 0 in currentColor and 1 in targetColor, so the
        // blue channel equals t and shows how far the swing goes.
        const float t = (sine.GetValue() + 1) / 2;
        ExpectColor(img.color(), Color::Lerp(sine.currentColor, sine.targetColor, t));
        lowest = std::min(lowest, img.color().b);
        highest = std::max(highest, img.color().b);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace uitest
