/*
 * Checks the shifting, sliding, turning, copying and logging of one- and two-dimensional vectors.
 * The move, flip and mirror calls change their argument in place, while Rotate2D and
 * DeepCopyArray2D return a new grid. In a two-dimensional offset x belongs to the outer index and
 * y to the inner one. Cells are letters in the sliding tests, so that a changed order shows at
 * once.
 */
#include "foundation/random/ArrayTool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/CoreLogCapture.h"

using NxaUtils::ArrayTool;
using Grid = std::vector<std::vector<int>>;

namespace {

// Tells MoveAlginEdge which cells are gaps; the function itself has no notion of an empty cell.
bool IsDot(const char& c) { return c == '.'; }

std::vector<char> Chars(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// The element at i goes to (i + offset) modulo the size, with a result that is never negative: -6
// on four elements is a shift by 2, and 5 is a shift by 1.
TEST(ArrayTool, MoveOffsetIsACyclicShift) {
    struct Case {
        int offset;
        std::string expected;
    };
    const Case cases[] = {{1, "dabc"}, {-1, "bcda"}, {4, "abcd"}, {0, "abcd"}, {5, "dabc"}, {-6, "cdab"}};
    for (const Case& c : cases) {
        std::vector<char> v = Chars("abcd");
        ArrayTool::MoveOffset(v, c.offset);
        EXPECT_EQ(v, Chars(c.expected)) << "offset " << c.offset;
    }
    std::vector<char> empty;
    // An empty vector must return early, as there is no size to take the remainder by.
    ArrayTool::MoveOffset(empty, 3);
    EXPECT_TRUE(empty.empty());
    std::vector<char> extreme = Chars("abc");
    // The smallest int has no positive counterpart, so the offset cannot be made positive by
    // negating it.
    ArrayTool::MoveOffset(extreme, std::numeric_limits<int>::min());  // -2^31 = 1 (mod 3)
    EXPECT_EQ(extreme, Chars("cab"));
}

// Each step goes on from the grid the last one left, and the final shift by -1 on both axes undoes
// the first two.
TEST(ArrayTool, MoveOffset2DShiftsOuterThenInner) {
    Grid g{{1, 2}, {3, 4}, {5, 6}};
    ArrayTool::MoveOffset(g, NxaUtils::Vector2Int{1, 0});
    EXPECT_EQ(g, (Grid{{5, 6}, {1, 2}, {3, 4}}));
    ArrayTool::MoveOffset(g, NxaUtils::Vector2Int{0, 1});
    EXPECT_EQ(g, (Grid{{6, 5}, {2, 1}, {4, 3}}));
    ArrayTool::MoveOffset(g, NxaUtils::Vector2Int{-1, -1});
    EXPECT_EQ(g, (Grid{{1, 2}, {3, 4}, {5, 6}}));
}

TEST(ArrayTool, MoveAlginEdgeIsAStableSlide) {
    struct Case {
        std::string input;
        int offset;
        std::string expected;
    };
    // Only the sign of the offset matters: 7 slides just like 1, and 0 slides to the front like
    // -1. The letters keep their order, and the gaps gather at the other end.
    const Case cases[] = {
        {"a.b.c", -1, "abc.."}, {"a.b.c", 1, "..abc"}, {"a.b.c", 0, "abc.."}, {"a.b.c", 7, "..abc"},
        {"..", 1, ".."},        {"ab", -1, "ab"},      {"", 1, ""},           {".a", -1, "a."},
    };
    for (const Case& c : cases) {
        std::vector<char> v = Chars(c.input);
        ArrayTool::MoveAlginEdge(v, c.offset, IsDot);
        EXPECT_EQ(v, Chars(c.expected)) << c.input << " by " << c.offset;
    }
}

TEST(ArrayTool, MoveAlginEdge2DSlidesInnerThenAcross) {
    // Outer index = column, inner index = row.
    std::vector<std::vector<char>> g{Chars("a."), Chars(".."), Chars(".b")};
    // In two dimensions a component of 0 leaves its axis alone, unlike the 0 of the
    // one-dimensional form: the empty middle column stays where it is until the next call slides
    // across.
    ArrayTool::MoveAlginEdge(g, NxaUtils::Vector2Int{0, 1}, IsDot);
    EXPECT_EQ(g, (std::vector<std::vector<char>>{Chars(".a"), Chars(".."), Chars(".b")}));
    ArrayTool::MoveAlginEdge(g, NxaUtils::Vector2Int{-1, 0}, IsDot);
    EXPECT_EQ(g, (std::vector<std::vector<char>>{Chars(".a"), Chars(".b"), Chars("..")}));
    // Both at once: inner first, then across.
    std::vector<std::vector<char>> h{Chars("a.."), Chars("..."), Chars("..b")};
    // The order shows in the result. Inner first brings a and b into row 0, where they slide side
    // by side into columns 1 and 2. Across first would stack both in column 2 and end with "ab."
    // there.
    ArrayTool::MoveAlginEdge(h, NxaUtils::Vector2Int{1, -1}, IsDot);
    EXPECT_EQ(h, (std::vector<std::vector<char>>{Chars("..."), Chars("a.."), Chars("b..")}));
}

// One after the other, the two calls amount to a half turn.
TEST(ArrayTool, FlipReversesOuterAndMirrorReversesInner) {
    Grid g{{1, 2}, {3, 4}};
    ArrayTool::Flip2D(g);
    EXPECT_EQ(g, (Grid{{3, 4}, {1, 2}}));
    ArrayTool::Mirror2D(g);
    EXPECT_EQ(g, (Grid{{4, 3}, {2, 1}}));
}

TEST(ArrayTool, Rotate2DByQuarterTurns) {
    const Grid a{{1, 2, 3}, {4, 5, 6}};
    struct Case {
        int deg;
        Grid expected;
    };
    // A quarter turn makes a 2 by 3 grid 3 by 2, and its first row is the old first column read
    // from the end. Angles are reduced to one full turn, so -270 equals 90 and 720 equals 0.
    const Case cases[] = {
        {90, {{4, 1}, {5, 2}, {6, 3}}},
        {-270, {{4, 1}, {5, 2}, {6, 3}}},
        {270, {{3, 6}, {2, 5}, {1, 4}}},
        {-90, {{3, 6}, {2, 5}, {1, 4}}},
        {180, {{6, 5, 4}, {3, 2, 1}}},
        {0, a},
        {720, a},
    };
    for (const Case& c : cases) EXPECT_EQ(ArrayTool::Rotate2D(a, c.deg), c.expected) << c.deg;
}

TEST(ArrayTool, Rotate2DRejectsBadInputWithALogLine) {
    CoreLogCapture log;
    const Grid a{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayTool::Rotate2D(a, 45), a);
    EXPECT_EQ(log.Count(CoreLogCapture::Level::Error, "Invalid input; degrees must be a multiple of 90"), 1);
    const Grid ragged{{1, 2}, {3}};
    // Rows of different length have no rotated form, so the grid comes back unchanged, as with the
    // bad angle. The next count is the total for both calls.
    EXPECT_EQ(ArrayTool::Rotate2D(ragged, 90), ragged);
    EXPECT_EQ(log.Count(CoreLogCapture::Level::Error), 2);
    EXPECT_EQ(ArrayTool::Rotate2D(Grid{}, 90), Grid{});
}

TEST(ArrayTool, DeepCopyIsIndependent) {
    Grid a{{1, 2}, {3, 4}};
    Grid b = ArrayTool::DeepCopyArray2D(a);
    b[0][0] = 9;
    EXPECT_EQ(a[0][0], 1);
}

TEST(ArrayTool, LogArrayWritesSeparatorThenRows) {
    CoreLogCapture log;
    ArrayTool::LogArray(std::vector<int>{1, 2, 3});
    // Rows may differ in length here, unlike in Rotate2D. Each call writes a single log entry
    // holding all its rows.
    ArrayTool::LogArray(Grid{{1, 2}, {3}});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "__________________\n1,2,3\n");
    EXPECT_EQ(log.lines[1].text, "__________________\n1,2\n3\n");
}
