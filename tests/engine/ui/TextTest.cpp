/*
 * Checks the text component: when its version number moves on, how its layout follows the
 * rectangle and overflow settings, where alignment puts the lines, and what rich text shows. A 100
 * x 60 label in the test scene is changed through its setters, and the layout is read back
 * directly, with no frame run in between. Expected numbers come from counting characters of fixed
 * width.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// Headless metric at size 20: narrow characters 10 wide, CJK 20, lines 24 apart.
class TextTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        RectTransform* r = Box("label", root, {0, 0}, {100, 60}, false);
        label = &r->gameObject().AddComponent<Text>();
        label->SetFontSize(20);
    }
    Text* label = nullptr;
};

TEST_F(TextTest, TheVersionMovesOnWithWhatChangesTheTexture) {
    // Read after the fixture has set the font size, so only changes made below are counted.
    const auto v0 = label->version();
    label->SetText("关卡 1");
    label->SetText("关卡 1");
    EXPECT_EQ(label->version(), v0 + 1) << "same text twice is one change";
    label->SetColor(Color::red());
    label->SetAlpha(0.5f);
    EXPECT_EQ(label->version(), v0 + 1) << "colour is applied when drawing";
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetLineSpacing(1.5f);
    // Style, alignment and line spacing add one each to the single text change.
    EXPECT_EQ(label->version(), v0 + 4);
}

TEST_F(TextTest, LinesWrapInTheRectangleAndMayBeCut) {
    label->SetText("aaaa bbbb cccc");
    // "aaaa bbbb" is 90 wide, and the third word would make it 140. The preferred width ignores
    // wrapping and so reports 140.
    ASSERT_EQ(label->layout().lines.size(), 2u) << "two words fit in 100";
    EXPECT_FLOAT_EQ(label->layout().lines[0].width, 90);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 140);

    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(label->layout().lines.size(), 1u);

    label->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    // Only one word of 40 fits in 50, which gives three lines.
    label->rectTransform()->SetSizeDelta({50, 60});
    EXPECT_EQ(label->layout().lines.size(), 3u) << "the layout follows the rectangle";
    label->SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    // Three lines need 72 and two need 48, so the third is dropped whole.
    EXPECT_EQ(label->layout().lines.size(), 2u) << "only two lines of 24 fit in 60";
    EXPECT_FLOAT_EQ(label->layout().height, 48);
}

TEST_F(TextTest, AlignmentPlacesTheLines) {
    label->SetText("ab\nabcd");
    struct Case {
        TextAnchor anchor;
        Vector2 first, second;  // rect: x -50..50, y -30..30; lines 20 and 40 wide, 48 high in all
    };
    // A position is the upper-left corner of its line. For LowerRight, the first line of 20 starts
    // at 50 - 20 = 30 and its top is at -30 + 48 = 18; the second is 24 lower, at 50 - 40 = 10.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-50, 30}, {-50, 6}},
        {TextAnchor::MiddleCenter, {-10, 24}, {-20, 0}},
        {TextAnchor::LowerRight, {30, 18}, {10, -6}},
    };
    for (const Case& c : cases) {
        label->SetAlignment(c.anchor);
        EXPECT_EQ(label->LinePosition(0), c.first) << static_cast<int>(c.anchor);
        EXPECT_EQ(label->LinePosition(1), c.second) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, RichTextCanBeTurnedOff) {
    // The bold pair is complete and disappears; the colour tag is never closed, so it is shown as
    // written.
    label->SetText("<b>100</b>元 <color=#FF0000>x");
    EXPECT_EQ(label->shownText(), "100元 <color=#FF0000>x");
    label->SetSupportRichText(false);
    EXPECT_EQ(label->shownText(), "<b>100</b>元 <color=#FF0000>x");
    label->SetSupportRichText(true);
    label->SetFontStyle(FontStyle::Italic);
    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    const auto& pieces = label->layout().lines.at(0).pieces;
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].text, "100");
    // Three bold digits of 12 each; without the tag's bold they would be 30.
    EXPECT_FLOAT_EQ(pieces[0].width, 36) << "bold from the tag on top of the label's italic";
}

}  // namespace
}  // namespace engine
