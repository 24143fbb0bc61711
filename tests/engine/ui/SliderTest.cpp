/*
 * Checks that a slider turns a pointer position along its track into a value, cleans values set
 * from code, and shows the result through its fill. The range is 0 to 10 on a 400-unit track, so
 * 40 units are worth 1. The fixture records each reported change in seen, and the tests read the
 * value, the fill's anchors or the image's fill amount.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// A 400-wide slider in the middle of the screen (x 160..560) with a stretched fill area.
class SliderTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        RectTransform* r = Box("slider", root, {0, 0}, {400, 40});
        slider = &r->gameObject().AddComponent<Slider>();
        RectTransform* area = Rect("fillArea", r, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false);
        // With no size delta, the fill's width comes from its anchors alone: at 2.5 they span a
        // quarter of 400, which is 100.
        fill = Rect("fill", area, {0, 0}, {0, 1}, {0, 0}, {0, 0});
        slider->SetFillRect(fill);
        slider->SetMaxValue(10);
        // Added after the range is set, so seen holds only what the test itself causes.
        slider->onValueChanged().AddListener([this](float v) { seen.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    // (260 - 160) / 400 = 0.25 of the range, so 2.5.
    Input::PressButton({260, 640});  // a quarter along
    Frames();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->size().x, 100);
    Input::MovePointer({460, 700});  // y does not matter
    Frames();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    Input::MovePointer({900, 640});
    Frames();
    EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped at the end";
    Input::ReleaseButton({900, 640});
    Frames();
    // One entry for each change; the release adds none.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10}));
}

TEST_F(SliderTest, ValuesAreCleanedAndShown) {
    struct Case {
        float set;
        bool whole;
        Slider::Direction direction;
        float value;
        float fillMin, fillMax;  // anchors along x
    };
    // From right to left the fill grows from the far end: 2 of 10 spans 1 - 0.2 = 0.8 to 1.
    const Case cases[] = {
        {4, false, Slider::Direction::LeftToRight, 4, 0, 0.4f},
        {-3, false, Slider::Direction::LeftToRight, 0, 0, 0},
        {12, false, Slider::Direction::LeftToRight, 10, 0, 1},
        {3.6f, true, Slider::Direction::LeftToRight, 4, 0, 0.4f},
        {2, false, Slider::Direction::RightToLeft, 2, 0.8f, 1},
    };
    // The same slider serves all rows, so rounding and direction are set anew each time, before
    // the value that depends on them.
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetDirection(c.direction);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
        EXPECT_NEAR(fill->anchorMin().x, c.fillMin, 1e-5f) << c.set;
        EXPECT_NEAR(fill->anchorMax().x, c.fillMax, 1e-5f) << c.set;
    }
    // A filled image shows the value by its fill amount instead.
    Image* image = fill->gameObject().GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(SliderTest, AVerticalSliderMeasuresAlongY) {
    slider->rectTransform()->SetSizeDelta({40, 400});  // y 440..840
    slider->SetDirection(Slider::Direction::TopToBottom);
    // Zero is at the top here: 540 lies 300 below 840, and 300 / 400 gives 7.5.
    Tap({360, 540});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    slider->SetInteractable(false);
    // Would set the value to 1 if the slider still took input.
    Tap({360, 800});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

}  // namespace
}  // namespace engine
