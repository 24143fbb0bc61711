/*
 * Checks how board text of the form width, 'x', height, ':' and cell characters is parsed into a
 * BoardString. Good text must give a size and cells that can be queried; bad text must leave ok()
 * false with a problem kind and a one-line message. Each test parses its own strings, so the tests
 * share no state.
 */
#include "linkboard/BoardString.h"

#include <gtest/gtest.h>

using LinkSystem::BoardString;

TEST(BoardString, ReadsSizeAndCellsInColumnOrder) {
    const BoardString b = BoardString::Parse("2x3:100001");
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.width(), 2);
    EXPECT_EQ(b.height(), 3);
    EXPECT_TRUE(b.IsTile(0, 0));  // index 0
    EXPECT_TRUE(b.IsTile(1, 2));  // index 1·3 + 2
    EXPECT_FALSE(b.IsTile(0, 1));
    EXPECT_FALSE(b.IsTile(2, 0));  // outside
    EXPECT_EQ(b.TileCount(), 2);
}

// The text need not match the size. In "2x3:10" cell (1,2) would be index 5, past the two
// characters given, so it reads as empty. "1x2:a01111" has two cells, so just 'a' and '0' count.
TEST(BoardString, ShortTextLeavesCellsEmptyAndExtraTextIsIgnored) {
    const BoardString shortText = BoardString::Parse("2x3:10");
    ASSERT_TRUE(shortText.ok());
    EXPECT_TRUE(shortText.IsTile(0, 0));
    EXPECT_FALSE(shortText.IsTile(1, 2));
    EXPECT_EQ(shortText.TileCount(), 1);

    const BoardString longText = BoardString::Parse("1x2:a01111");
    ASSERT_TRUE(longText.ok());
    EXPECT_TRUE(longText.IsTile(0, 0));  // any character but '0' is a tile
    EXPECT_EQ(longText.TileCount(), 1);
}

TEST(BoardString, AcceptsTheEditorsRangeAndBlanksAroundNumbers) {
    for (const char* text : {"1x1:1", "10x16:", " 3 x4:1", "+2x2:1111", "4x4x9:1"}) {
        EXPECT_TRUE(BoardString::Parse(text).ok()) << text;
    }
    // Whatever follows a second 'x' is dropped, so the height is 4 and not 9.
    EXPECT_EQ(BoardString::Parse("4x4x9:1").height(), 4);
}

// Unreadable is kept for a missing ':' or lower-case 'x'. Once both are found, a number that
// cannot be read, as in "ax2", counts as BadSize.
TEST(BoardString, RejectsWhatCannotBeReadOrIsOutOfLimits) {
    struct Case {
        const char* text;
        BoardString::Problem problem;
        const char* mention;
    };
    const Case cases[] = {
        {"", BoardString::Problem::Unreadable, "':'"},
        {"2x2", BoardString::Problem::Unreadable, "':'"},
        {"22:1111", BoardString::Problem::Unreadable, "'x'"},
        {"2X2:1111", BoardString::Problem::Unreadable, "'x'"},
        {"0x2:11", BoardString::Problem::BadSize, "0x2"},
        {"2x0:", BoardString::Problem::BadSize, "2x0"},
        {"-3x2:111111", BoardString::Problem::BadSize, "-3x2"},
        {"ax2:11", BoardString::Problem::BadSize, "size ax2 is not at least 1x1"},
        {"x:", BoardString::Problem::BadSize, "size x is not at least 1x1"},
        {"11x2:", BoardString::Problem::BadSize, "beyond 10x16"},
        {"2x17:", BoardString::Problem::BadSize, "beyond 10x16"},
        {"99999x99999:", BoardString::Problem::BadSize, "99999x99999"},
        // The size as typed, and too large rather than zero when it is beyond an int.
        {"99999999999x2:", BoardString::Problem::BadSize, "size 99999999999x2 is beyond 10x16"},
        {"a\nbx2:1111", BoardString::Problem::BadSize, "size a\\nbx2 is not at least 1x1"},
    };
    for (const Case& c : cases) {
        const BoardString b = BoardString::Parse(c.text);
        EXPECT_FALSE(b.ok()) << c.text;
        EXPECT_EQ(b.problem(), c.problem) << c.text;
        EXPECT_NE(b.error().find(c.mention), std::string::npos) << b.error();
        // The message must stay on one line, so a newline in the input appears as a backslash and
        // an 'n'.
        EXPECT_EQ(b.error().find('\n'), std::string::npos);
    }
}

TEST(BoardString, ErrorQuotesLongTextShortened) {
    const std::string text = "3x" + std::string(500, '7') + ":";
    const BoardString b = BoardString::Parse(text);
    ASSERT_FALSE(b.ok());
    EXPECT_LT(b.error().size(), 120u);
}
