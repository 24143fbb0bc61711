/*
 * Checks how rich text markup is split into runs of equal style. Each case parses one string and
 * compares the complete list of runs, so text, order, style and the places where runs join are
 * covered at once. The first group holds tags that take effect, the second holds input where a
 * faulty tag stays in the text as typed instead of being dropped or raising an error.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// A size of 0 and an empty colour stand for text whose markup sets neither.
TextRun Run(std::string text, bool bold, bool italic, int size = 0, std::optional<Color> color = std::nullopt) {
    TextRun run;
    run.text = std::move(text);
    run.bold = bold;
    run.italic = italic;
    run.size = size;
    run.color = color;
    return run;
}
TextRun Plain(std::string text) { return Run(std::move(text), false, false); }
TextRun Bold(std::string text) { return Run(std::move(text), true, false); }
TextRun Italic(std::string text) { return Run(std::move(text), false, true); }
TextRun Sized(std::string text, int size) { return Run(std::move(text), false, false, size); }
TextRun Colored(std::string text, Color c) { return Run(std::move(text), false, false, 0, c); }

struct RichCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, Parses) { EXPECT_EQ(RichText::Parse(GetParam().markup), GetParam().runs) << GetParam().markup; }

const Color kRed(1, 0, 0, 1);
// The alpha digits 80 are hexadecimal: 128 of 255, about a half.
const Color kHalfGreen(0, 1, 0, 128 / 255.0f);

// Nested tags add up, and for the same property the innermost wins until it closes, after which
// the outer value applies again. Neighbouring text with equal style becomes one run, even across
// tags, and a pair with nothing inside leaves no run and no split.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, RichTextTest,
    ::testing::Values(RichCase{"Empty", "", {}}, RichCase{"PlainOnly", "plain 文字", {Plain("plain 文字")}},
                      RichCase{"Bold", "a<b>bc</b>d", {Plain("a"), Bold("bc"), Plain("d")}},
                      RichCase{"Italic", "<i>x</i>", {Italic("x")}},
                      RichCase{"MoneyUnit", "12.50<size=99>元</size>", {Plain("12.50"), Sized("元", 99)}},
                      RichCase{"Rgb", "<color=#FF0000>red</color>", {Colored("red", kRed)}},
                      RichCase{"RgbaLowercase", "<color=#00ff0080>g</color>", {Colored("g", kHalfGreen)}},
                      RichCase{"UpperCaseNames", "<B>x</B>", {Bold("x")}},
                      RichCase{"Nested",
                               "<b>a<i>b<size=20>c</size></i></b>",
                               {Bold("a"), Run("b", true, true), Run("c", true, true, 20)}},
                      RichCase{"InnerSizeWins",
                               "<size=10>a<size=30>b</size>c</size>",
                               {Sized("a", 10), Sized("b", 30), Sized("c", 10)}},
                      RichCase{"SameStyleMerges", "<b>a</b><b>b</b>", {Bold("ab")}},
                      RichCase{"EmptyTagPair", "a<b></b>b", {Plain("ab")}}),
    [](const auto& test) { return std::string(test.param.name); });

// A closing tag pairs only with the innermost open one. In MismatchedNesting the closing b meets
// an open i and turns into text, the closing i then ends the italic, and the b is left unclosed,
// so its opening tag is text as well. HalfOfAPair shows the same rule: the closing tag takes the
// second b, and the first stays literal.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RichTextTest,
    ::testing::Values(RichCase{"UnknownTag", "<u>x</u>", {Plain("<u>x</u>")}},
                      RichCase{"UnclosedOpening", "<b>bold forever", {Plain("<b>bold forever")}},
                      RichCase{"ClosingWithoutOpening", "x</b>y", {Plain("x</b>y")}},
                      RichCase{"SizeNotANumber", "<size=abc>x</size>", {Plain("<size=abc>x</size>")}},
                      RichCase{"SizeZero", "<size=0>x</size>", {Plain("<size=0>x</size>")}},
                      RichCase{"SizeNegative", "<size=-3>x</size>", {Plain("<size=-3>x</size>")}},
                      RichCase{"SizeEmpty", "<size=>x</size>", {Plain("<size=>x</size>")}},
                      RichCase{"ColorFiveDigits", "<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
                      RichCase{"ColorNoHash", "<color=FF0000>x</color>", {Plain("<color=FF0000>x</color>")}},
                      RichCase{"ColorNotHex", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
                      RichCase{"ColorName", "<color=red>x</color>", {Plain("<color=red>x</color>")}},
                      RichCase{"BoldWithValue", "<b=1>x</b>", {Plain("<b=1>x</b>")}},
                      RichCase{"LoneBracket", "1 < 2 and 3 > 2", {Plain("1 < 2 and 3 > 2")}},
                      RichCase{"NoClosingBracket", "<b", {Plain("<b")}},
                      RichCase{"BracketInsideCandidate", "a<<b>c</b>", {Plain("a<"), Bold("c")}},
                      RichCase{"MismatchedNesting", "<b><i>x</b></i>", {Plain("<b>"), Italic("x</b>")}},
                      RichCase{"ExtraClosing", "<b>x</b></b>", {Bold("x"), Plain("</b>")}},
                      RichCase{"HalfOfAPair", "<b>a<b>b</b>", {Plain("<b>a"), Bold("b")}}),
    [](const auto& test) { return std::string(test.param.name); });

// The size tag has no number and the u tag is unknown, so both stay with their brackets; only the
// b pair is removed.
TEST(RichTextPlain, RemovesOnlyWellFormedMarkup) {
    EXPECT_EQ(RichText::PlainText("<b>a</b><u>b</u><size=x>c"), "a<u>b</u><size=x>c");
}

}  // namespace
}  // namespace engine
