/*
 * Checks capitalising a word, splitting text at two levels, and writing a two-dimensional grid to
 * text and reading it back. In the saved form a comma separates elements and a bar separates rows.
 * Callers can replace the default element conversion in either direction with their own callable.
 */
#include <gtest/gtest.h>

#include "foundation/extensions/SerializeTool.h"
#include "foundation/extensions/StringExtentions.h"
#include "support/LogCapture.h"

using NxaUtils::SerializeTool;
using NxaUtils::StringExtentions;

namespace {

TEST(StringExtentionsTest, ToFirstCharUpper) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The rest of the word is lowered as well, so "rUN" becomes "Run". A first character without
    // an upper case, such as a digit or a Chinese character, is left as it is.
    for (const Case& c :
         {Case{"idle", "Idle"}, Case{"rUN", "Run"}, Case{"x", "X"}, Case{"9lives", "9lives"}, Case{"关卡", "关卡"}}) {
        EXPECT_EQ(StringExtentions::ToFirstCharUpper(c.in), c.out) << c.in;
    }
    // Empty input has no first character and throws.
    EXPECT_THROW(StringExtentions::ToFirstCharUpper(""), std::invalid_argument);
}

TEST(StringExtentionsTest, SplitTwiceSkipsEmptyFirstLevelPieces) {
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(StringExtentions::SplitTwice("a,b|c", '|', ','), (V{{"a", "b"}, {"c"}}));
    // Splitting at the bars gives "", "a,,b", "", "c", "". The three empty pieces are dropped, but
    // the empty element between the two commas is kept.
    EXPECT_EQ(StringExtentions::SplitTwice("|a,,b||c|", '|', ','), (V{{"a", "", "b"}, {"c"}}));
    EXPECT_EQ(StringExtentions::SplitTwice("", '|', ','), V{});
    EXPECT_EQ(StringExtentions::SplitTwice("a,", '|', ','), (V{{"a", ""}}));
}

TEST(SerializeToolTest, SaveJoinsElementsThenRows) {
    EXPECT_EQ(SerializeTool::Save2DToString<int>({{1, 2}, {3}}), "1,2|3");
    // Floats are written without trailing zeros, so 1.0f is saved as "1".
    EXPECT_EQ(SerializeTool::Save2DToString<float>({{0.5f}, {1.0f, 2.25f}}), "0.5|1,2.25");
    EXPECT_EQ(SerializeTool::Save2DToString<int>({}), "");
    // Replaces the default conversion for each element: 10 becomes "a" and 255 becomes "ff".
    SerializeTool::ConvertToStringDelegate<int> hex = [](const int& v) { return fmt::format("{:x}", v); };
    EXPECT_EQ(SerializeTool::Save2DToString<int>({{10, 255}}, hex), "a,ff");
}

TEST(SerializeToolTest, LoadReadsWhatSaveWrites) {
    // Rows of unequal length survive the round trip through "1,2,3|4|5,6".
    std::vector<std::vector<int>> grid{{1, 2, 3}, {4}, {5, 6}};
    EXPECT_EQ(SerializeTool::Load2DFromString<int>(SerializeTool::Save2DToString(grid)), grid);
    std::vector<std::vector<std::string>> words{{"a", "b"}, {"c"}};
    EXPECT_EQ(SerializeTool::Load2DFromString<std::string>("a,b|c"), words);
    SerializeTool::ConvertToObjectDelegate<int> twice = [](const std::string& s) { return 2 * std::stoi(s); };
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,2|3", twice), (std::vector<std::vector<int>>{{2, 4}, {6}}));
}

TEST(SerializeToolTest, BadElementsAreLoggedAndZero) {
    LogCapture log;
    // Both "x" and the empty element before ",3" turn into 0 with one warning each. They keep
    // their place, so 3 stays second in its row.
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,x|,3"), (std::vector<std::vector<int>>{{1, 0}, {0, 3}}));
    EXPECT_EQ(log.Count("warning Load2DFromString: "), 2);
}

}  // namespace
