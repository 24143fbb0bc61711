/*
 * Checks how marked-up text is broken into lines and measured, with a fixed-width metric so that
 * expected sizes can be worked out by hand. A case goes through Lay, which parses the markup and
 * builds the layout, and LineTexts then turns the result back into plain strings to compare. The
 * table-driven cases share one test body for line texts, width and height, while the single tests
 * at the end look at runs, line spacing and malformed bytes.
 */
#include <gtest/gtest.h>

#include "engine/media/HeadlessTextMeasurer.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Headless metric at size 20: narrow 10, wide 20, lines 24 apart.
TextLayout Lay(std::string_view markup, bool wrap = false, float maxWidth = 0, float spacing = 1.0f) {
    TextLayout::Settings s;
    s.fontSize = 20;
    s.wrap = wrap;
    s.maxWidth = maxWidth;
    s.lineSpacing = spacing;
    return TextLayout::Build(RichText::Parse(markup), s, HeadlessTextMeasurer());
}

// Joins the pieces of a line with nothing between them, so the split into styled runs does not
// show: ab followed by an italic cd compares as "abcd".
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& p : line.pieces) text += p.text;
        out.push_back(text);
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* markup;
    // Zero turns wrapping off; the test body derives the wrap flag from it.
    float maxWidth;
    std::vector<std::string> lines;
    // Width of the widest line without a space at its end: "hello " and "world" give 50, not 60.
    float width;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLines) {
    const auto& c = GetParam();
    const TextLayout layout = Lay(c.markup, c.maxWidth > 0, c.maxWidth);
    EXPECT_EQ(LineTexts(layout), c.lines);
    EXPECT_FLOAT_EQ(layout.width, c.width);
    // Lines are counted even when empty, so empty text is 24 high and "a\n" is 48.
    EXPECT_FLOAT_EQ(layout.height, 24.0f * c.lines.size());
}

// The limit is inclusive: "hello" is 5 x 10 = 50 and stays whole at 50. A word wider than the
// limit is cut between characters, so ten letters at 40 become 4, 4 and 2. Wide characters need no
// space to break: at 45, "ab你" takes 40 and the next 20 no longer fit.
INSTANTIATE_TEST_SUITE_P(Cases, TextWrapTest,
                         ::testing::Values(WrapCase{"NoWrap", "hello world", 0, {"hello world"}, 110},
                                           WrapCase{"WrapAtSpace", "hello world", 60, {"hello ", "world"}, 50},
                                           WrapCase{"FitsExactly", "hello", 50, {"hello"}, 50},
                                           WrapCase{"NewLines", "a\nbb", 0, {"a", "bb"}, 20},
                                           WrapCase{"TrailingNewLine", "a\n", 0, {"a", ""}, 10},
                                           WrapCase{"Empty", "", 0, {""}, 0},
                                           WrapCase{"WideCharacters", "你好世界", 50, {"你好", "世界"}, 40},
                                           WrapCase{"LongWordBroken", "abcdefghij", 40, {"abcd", "efgh", "ij"}, 40},
                                           WrapCase{"MixedScripts", "ab你好", 45, {"ab你", "好"}, 40},
                                           WrapCase{"MarkupTakesNoSpace", "<b></b>ab<i>cd</i>", 0, {"abcd"}, 40}),
                         [](const auto& test) { return std::string(test.param.name); });

// Closing marks stay with the character before them, opening marks with the one after.
INSTANTIATE_TEST_SUITE_P(
    Punctuation, TextWrapTest,
    ::testing::Values(WrapCase{"FullStopTakesItsCharacterDown", "一二三四。", 80, {"一二三", "四。"}, 60},
                      WrapCase{"CommaTakesItsCharacterDown", "一二三四，五", 80, {"一二三", "四，五"}, 60},
                      WrapCase{"AsciiStopTakesItsCharacterDown", "一二三四.", 80, {"一二三", "四."}, 60},
                      WrapCase{"ClosingBracketAndEllipsis", "一二三四）…", 90, {"一二三", "四）…"}, 60},
                      WrapCase{"TwoClosingMarksGoTogether", "一二三四！」", 80, {"一二三", "四！」"}, 60},
                      WrapCase{"OpeningBracketGoesDown", "一二（三四", 60, {"一二", "（三四"}, 60},
                      WrapCase{"OpeningBookTitleMarkGoesDown", "一二三《四》", 80, {"一二三", "《四》"}, 60},
                      WrapCase{"AsciiOpeningBeforeWide", "ab(你好", 40, {"ab", "(你", "好"}, 30},
                      WrapCase{"LongWordKeepsItsStop", "abcd.efgh", 40, {"abc", "d.ef", "gh"}, 40},
                      WrapCase{"OpeningBeforeSpaceStaysAfterIt", "ab ( cd", 40, {"ab ", "( cd"}, 40},
                      WrapCase{"PlayTimeNotice",
                               "您已连续在线超过2个小时\n请合理安排游戏时间，享受健康生活。",
                               320,
                               {"您已连续在线超过2个小时", "请合理安排游戏时间，享受健康生", "活。"},
                               300},
                      WrapCase{"NothingButMarksIsStillBroken", "。。。。。", 40, {"。。", "。。", "。"}, 40},
                      WrapCase{"NoLineBeginsWithASpace", "一二 。", 50, {"一", "二 。"}, 50},
                      WrapCase{"MarkThatFitsStaysOnItsLine", "一二三。四", 80, {"一二三。", "四"}, 80}),
    [](const auto& test) { return std::string(test.param.name); });

// At size 40 the B is 20 wide and starts after the 10 of a, so c starts at 30. Bold widens a
// narrow character from 10 to 12. The line height is 24 x 40 / 20 = 48.
TEST(TextLayout, RunsKeepTheirOwnSizeAndPosition) {
    const TextLayout layout = Lay("a<size=40>B</size><b>c</b>");
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& pieces = layout.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[1].x, 10);
    EXPECT_FLOAT_EQ(pieces[1].width, 20);
    EXPECT_FLOAT_EQ(pieces[2].x, 30);
    EXPECT_FLOAT_EQ(pieces[2].width, 12);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 48) << "the tallest run sets the line height";
}

// Two lines of 24 scaled by 1.5 give 72.
TEST(TextLayout, LineSpacingScalesLineHeight) { EXPECT_FLOAT_EQ(Lay("a\nb", false, 0, 1.5f).height, 72); }

TEST(TextLayout, InvalidBytesDoNotStopTheLayout) {
    // The literal is split because a b right after \xFE would be read as another hex digit.
    const TextLayout layout =
        Lay("a\xFF\xFE"
            "b");
    ASSERT_EQ(layout.lines.size(), 1u);
    // The two letters alone take 20, so the invalid bytes must take up some width too instead of
    // vanishing.
    EXPECT_GT(layout.width, 20);
}

}  // namespace
}  // namespace engine
