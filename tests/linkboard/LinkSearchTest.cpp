/*
 * Checks which path, corner by corner, links two cells with at most two turns. Boards are drawn as
 * strings, top row first with y growing upwards, and loaded into a LinkBoard; the Link helper
 * queries board and slot grid together, while later tests call the straight and one-corner steps
 * on the grid directly. Routes may use a free ring one cell outside the board.
 */
#include "linkboard/LinkSearch.h"

#include <gtest/gtest.h>

#include "linkboard/BoardPicture.h"
#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"

using LinkSystem::LinkBoard;
using LinkSystem::LinkSearch;
using NxaUtils::Vector2Int;
using Path = std::vector<Vector2Int>;

namespace {

// The full path the board returns between two cells, or empty when they do not link. Checks that
// the slot-grid search and the board's own search agree on every query.
Path Link(LinkBoard& board, Vector2Int a, Vector2Int b) {
    // These tiles are not bound to slots and only carry positions, so what blocks a path comes
    // from the board. The paths are compared after a failed search too.
    FakeChess from, to;
    from.position = a;
    to.position = b;
    Path viaBoard;
    const bool linked = board.Match(&from, &to, viaBoard);
    Path viaGrid;
    EXPECT_EQ(LinkSearch::MatchBlockTwo(board.slotList(), &from, &to, viaGrid), linked);
    EXPECT_EQ(viaGrid, viaBoard);
    return viaBoard;
}

}  // namespace

// Where several routes exist, the expected one is fixed. The three-turn case could go round by
// (0,4), (4,4) and (4,0), one corner too many, so its path is empty.
TEST(LinkSearch, PathsFollowTheFixedOrderOfCandidates) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        Vector2Int a, b;
        Path expected;
    };
    const std::vector<Case> cases = {
        {"neighbours", {"....", ".AA.", "...."}, {1, 1}, {2, 1}, {{1, 1}, {2, 1}}},
        {"same column, clear", {"A.", "..", "A."}, {0, 0}, {0, 2}, {{0, 0}, {0, 2}}},
        // Blocked column: up and down rays keep the start's column and cannot turn into the end's
        // column, so the right ray answers first.
        {"same column, blocked", {"..A..", "..X..", "..A.."}, {2, 0}, {2, 2}, {{2, 0}, {3, 0}, {3, 2}, {2, 2}}},
        {"same column, only left open", {".A.", ".XX", ".AX"}, {1, 0}, {1, 2}, {{1, 0}, {0, 0}, {0, 2}, {1, 2}}},
        {"over the top", {"AXXA", "XXXX"}, {0, 1}, {3, 1}, {{0, 1}, {0, 2}, {3, 2}, {3, 1}}},
        {"under the board", {"....", "XXXX", "AXXA"}, {0, 0}, {3, 0}, {{0, 0}, {0, -1}, {3, -1}, {3, 0}}},
        {"first corner keeps the start's column", {"...B", "....", ".A.."}, {1, 0}, {3, 2}, {{1, 0}, {1, 2}, {3, 2}}},
        {"second corner when the first is taken", {".X.B", "....", ".A.."}, {1, 0}, {3, 2}, {{1, 0}, {3, 0}, {3, 2}}},
        {"around the right edge", {"XXA", "XXX", "XXA"}, {2, 0}, {2, 2}, {{2, 0}, {3, 0}, {3, 2}, {2, 2}}},
        {"enclosed", {".X.", "XAX", ".X.", "..A"}, {1, 2}, {2, 0}, {}},
        {"three turns needed", {"A.XX", "XX.X", "XXX.", "XX.A"}, {0, 3}, {3, 0}, {}},
        {"same cell", {".A."}, {1, 0}, {1, 0}, {{1, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBoard board;
        BoardPicture::Load(board, c.board);
        EXPECT_EQ(Link(board, c.a, c.b), c.expected);
    }
}

// A start may lie on two sides of the ring only: on this 2x2 board x or y may be 2, while 3 and -1
// give no path, although a route itself may pass through -1.
TEST(LinkSearch, StartOnTheUpperOrRightRingIsAccepted) {
    LinkBoard board;
    BoardPicture::Load(board, {"A.", "XX"});
    // A coordinate equal to the width or height passes the range check.
    EXPECT_EQ(Link(board, {2, 1}, {0, 1}), (Path{{2, 1}, {0, 1}}));
    EXPECT_EQ(Link(board, {1, 2}, {0, 1}), (Path{{1, 2}, {1, 1}, {0, 1}}));
    EXPECT_EQ(Link(board, {3, 1}, {0, 1}), Path{});
    EXPECT_EQ(Link(board, {-1, 1}, {0, 1}), Path{});
    EXPECT_EQ(Link(board, {0, 3}, {0, 1}), Path{});
}

TEST(LinkSearch, RemovedTilesOpenTheWay) {
    LinkBoard board;
    BoardPicture::Load(board, {"XXX", "AXA", "XXX"});
    EXPECT_EQ(Link(board, {0, 1}, {2, 1}), Path{});
    FakeChess middle;
    // The fake must be bound before it is removed, because removal frees the slot it is bound to.
    board.slotList()[1][1]->BindCell(&middle);
    middle.RemoveSelf(0);
    EXPECT_EQ(Link(board, {0, 1}, {2, 1}), (Path{{0, 1}, {2, 1}}));
}

TEST(LinkSearch, MissingTilesOrGridGiveNoPath) {
    LinkBoard board;
    BoardPicture::Load(board, {"AA"});
    FakeChess a;
    // The leftover point shows that a failed Match empties the caller's path.
    Path path{{9, 9}};
    EXPECT_FALSE(board.Match(&a, nullptr, path));
    EXPECT_TRUE(path.empty());
    // A cell links to itself on a loaded board, but an empty grid has no cell in range, so even
    // that fails.
    EXPECT_FALSE(LinkSearch::MatchBlockTwo(LinkSystem::SlotGrid{}, Vector2Int{0, 0}, Vector2Int{0, 0}, false));
    EXPECT_TRUE(LinkSearch::IsOverRangeBoard(LinkSystem::SlotGrid{}, 0, 0));
}

// The last argument ignores blocks. C and D link although both ends are tiles, since only (1,0)
// lies between them.
TEST(LinkSearch, StraightTestLooksOnlyBetweenTheEnds) {
    LinkBoard board;
    BoardPicture::Load(board, {"A.B", ".X.", "C.D"});
    const auto& grid = board.slotList();
    EXPECT_TRUE(LinkSearch::MatchBlock(grid, {0, 0}, {2, 0}, false));
    EXPECT_FALSE(LinkSearch::MatchBlock(grid, {1, 0}, {1, 2}, false));
    EXPECT_TRUE(LinkSearch::MatchBlock(grid, {1, 0}, {1, 2}, true));
    EXPECT_FALSE(LinkSearch::MatchBlock(grid, {0, 0}, {1, 1}, true));  // not aligned
    EXPECT_FALSE(LinkSearch::MatchBlock(grid, {-1, 1}, {3, 1}, false));
    EXPECT_TRUE(LinkSearch::MatchBlock(grid, {-1, -1}, {3, -1}, false));
}

TEST(LinkSearch, OneCornerTestAndWhatIgnoreBlockChanges) {
    LinkBoard open;
    BoardPicture::Load(open, {"...", ".X.", "..."});
    const auto& grid = open.slotList();
    EXPECT_EQ(LinkSearch::MatchBlockOne(grid, {0, 0}, {0, 2}, false), LinkSearch::ERROR_VALUE);  // aligned
    EXPECT_EQ(LinkSearch::MatchBlockOne(grid, {0, 0}, {2, 2}, false), (Vector2Int{0, 2}));
    EXPECT_EQ(LinkSearch::MatchBlockOne(grid, {1, 0}, {2, 1}, false), (Vector2Int{2, 0}));
    // The first corner need not be free when blocks are ignored.
    EXPECT_EQ(LinkSearch::MatchBlockOne(grid, {1, 0}, {2, 1}, true), (Vector2Int{1, 1}));

    LinkBoard walled;
    BoardPicture::Load(walled, {"...", "XXX", "..X"});
    // The X at (0,1) cuts the way to corner (0,2), and corner (2,0) is itself a tile, so both
    // fail. Ignoring blocks does not lift the first corner's segments, which is why the next call
    // answers (2,0) and not (0,2).
    EXPECT_EQ(LinkSearch::MatchBlockOne(walled.slotList(), {0, 0}, {2, 2}, false), LinkSearch::ERROR_VALUE);
    // The second corner and its segments are not tested at all when blocks are ignored.
    EXPECT_EQ(LinkSearch::MatchBlockOne(walled.slotList(), {0, 0}, {2, 2}, true), (Vector2Int{2, 0}));
}
