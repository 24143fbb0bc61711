/*
 * Checks a board from setup through play: parsing the board string, dealing ids in pairs, layout,
 * walking, placing pieces, shuffling, scripted moves and clearing. Init deals a playable board,
 * while InitLayout leaves the ids to the test, so cases about positions or single pieces start
 * from InitLayout. Cells are addressed as x then y, and board text fills them column by column.
 * Tests whose expectations involve chance fix the MyRandom seed or assert only what holds for any
 * deal. CoreLogCapture counts the log lines a call produces.
 */
#include "linkboard/LinkBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/random/MyRandom.h"
#include "linkboard/FakeChess.h"
#include "support/CoreLogCapture.h"

using LinkSystem::ChessItemType;
using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::Vector2Int;
using Level = CoreLogCapture::Level;

namespace {

// Coordinates of the non-empty cells in walk order, so a comparison with a literal list checks the
// order as well as the cells.
std::vector<Vector2Int> Occupied(const LinkBoard& board) {
    std::vector<Vector2Int> cells;
    board.Walk([&](ILinkSlot*, int x, int y) { cells.emplace_back(x, y); }, false);
    return cells;
}

// Tiles per match id. Empty slots are left out, so every count is at least 1 and an even count
// means the id can be cleared in pairs.
std::map<int, int> IdCounts(const LinkBoard& board) {
    std::map<int, int> counts;
    for (ILinkSlot* slot : board.GetSlots(false)) ++counts[slot->GetMatchId()];
    return counts;
}

}  // namespace

// Row and column already read 8 while the slot grid is still empty, so row() and col() must not be
// used to index slotList() before an Init.
TEST(LinkBoard, StartsWithTheInitialValues) {
    LinkBoard board;
    EXPECT_TRUE(board.slotList().empty());
    EXPECT_EQ(board.row(), 8);
    EXPECT_EQ(board.col(), 8);
    EXPECT_EQ(board.boardSize(), (NxaUtils::Vector2{1, 1}));
    EXPECT_FLOAT_EQ(board.cellSize(), 1);
    EXPECT_EQ(board.pairIdArray(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board.currentCommand(), "wait,3");
    EXPECT_FALSE(board.lastMatchableFirstSlots().has_value());
    EXPECT_TRUE(board.IsBoardEmpty());
}

// Eight ids are requested but four tiles hold only two pairs. The ids may coincide, so the test
// asks for even counts rather than two distinct ids.
TEST(LinkBoard, FullTwoByTwoGivesTwoPairs) {
    LinkBoard board;
    ASSERT_TRUE(board.Init("2x2:1111", 8, {1, 1}, {0, 0}));
    EXPECT_EQ(Occupied(board), (std::vector<Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(board.cellMaxCount(), 4);
    EXPECT_EQ(board.curBoardData(), "2x2:1111");
    for (auto [id, count] : IdCounts(board)) EXPECT_EQ(count % 2, 0) << "id " << id;
    EXPECT_TRUE(board.lastMatchableFirstSlots().has_value());
}

// The third tile, at (2,0), has no partner and is emptied. cellMaxCount stays 3 because it counts
// the tiles the text asked for, not those left after the drop. The two survivors must form a pair,
// hence the equal ids.
TEST(LinkBoard, OddTileCountEmptiesTheLastTileInWalkOrder) {
    LinkBoard board;
    ASSERT_TRUE(board.Init("3x1:111", 5, {1, 1}, {0, 0}));
    EXPECT_EQ(Occupied(board), (std::vector<Vector2Int>{{0, 0}, {1, 0}}));
    EXPECT_EQ(board.cellMaxCount(), 3);
    EXPECT_EQ(board.slotList()[0][0]->GetMatchId(), board.slotList()[1][0]->GetMatchId());
}

// Six cells but two characters: the missing ones read as empty. The single tile is then dropped as
// the odd one, leaving nothing on the board although cellMaxCount is 1.
TEST(LinkBoard, ShortCellTextWithOneTileStartsEmpty) {
    CoreLogCapture log;
    LinkBoard board;
    ASSERT_TRUE(board.Init("2x3:10", 4, {1, 1}, {0, 0}));
    EXPECT_EQ(board.cellMaxCount(), 1);
    EXPECT_TRUE(board.IsBoardEmpty());
    // Nothing to link: the full run of reshuffles, each logged.
    EXPECT_EQ(log.Count(Level::Info, "无解的情况，需要打乱顺序"), LinkBoard::MaxSolutionAttempts);
}

TEST(LinkBoard, DealingUsesOnlyTheChosenIdsAndPairsThemUp) {
    NxaUtils::MyRandom::SetSeed(9);
    for (int pairs : {1, 3, 28}) {
        LinkBoard board;
        ASSERT_TRUE(board.Init("10x16:" + std::string(160, '1'), pairs, {1, 1}, {0, 0}));
        const std::vector<int>& ids = board.pairIdArray();
        ASSERT_EQ(static_cast<int>(ids.size()), pairs);
        // A set drops duplicates, so equal sizes prove that no id was chosen twice.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        for (int id : ids) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, LinkBoard::MatchIdMax);
        }
        for (auto [id, count] : IdCounts(board)) {
            EXPECT_EQ(count % 2, 0) << "id " << id;
            EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end());
        }
        if (pairs == 1) {
            EXPECT_EQ(IdCounts(board).size(), 1u);
        }
    }
}

// Requests are pulled into 1 to 28: 0 and -5 become 1, 29 and 1000 become 28. Init still succeeds,
// with one warning each.
TEST(LinkBoard, PairCountOutsideTheIdRangeIsClampedWithAWarning) {
    struct Case {
        int requested;
        std::size_t used;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{29, 28}, Case{1000, 28}}) {
        CoreLogCapture log;
        LinkBoard board;
        ASSERT_TRUE(board.Init("2x2:1111", c.requested, {1, 1}, {0, 0}));
        // The id list follows the clamped request, not the tiles: it holds 28 ids even on this
        // board of four.
        EXPECT_EQ(board.pairIdArray().size(), c.used) << c.requested;
        EXPECT_EQ(log.Count(Level::Warning), 1) << c.requested;
    }
}

TEST(LinkBoard, RejectedBoardStringLeavesThePreviousBoard) {
    LinkBoard board;
    ASSERT_TRUE(board.Init("3x2:111111", 3, {1, 1}, {0, 0}));
    const auto slotsBefore = board.GetSlots(true);
    const auto hintBefore = board.lastMatchableFirstSlots();
    // Short cell text is accepted elsewhere, so "11x2:1" is refused for its width, not its missing
    // cells.
    for (const char* bad : {"garbage", "3:111", "0x4:1111", "11x2:1", "99999x99999:", "4x-1:"}) {
        CoreLogCapture log;
        EXPECT_FALSE(board.Init(bad, 3, {1, 1}, {0, 0})) << bad;
        EXPECT_FALSE(board.InitLayout(bad, {1, 1}, {0, 0})) << bad;
        // One error from Init and one from InitLayout; the total line count below shows that
        // nothing else was logged.
        EXPECT_EQ(log.Count(Level::Error), 2) << bad;
        EXPECT_EQ(log.lines.size(), 2u) << bad;
        EXPECT_EQ(board.curBoardData(), "3x2:111111");
        EXPECT_EQ(board.row(), 3);
        EXPECT_EQ(board.col(), 2);
        EXPECT_EQ(board.cellMaxCount(), 6);
        // Compares slot pointers, so a board rebuilt with equal contents would fail too.
        EXPECT_EQ(board.GetSlots(true), slotsBefore);
        EXPECT_EQ(board.lastMatchableFirstSlots(), hintBefore);
    }
}

// The cell size is the smaller of 700/7 and 900/9, here 100. The left edge is -350 + 0.5 = -349.5,
// and a cell's position is its centre: -349.5 + 50 = -299.5 for column 0, and -449.5 + 8 * 100 +
// 50 = 400.5 for row 8.
TEST(LinkBoard, LayoutCentresSquareCellsOnTheUnitSquare) {
    LinkBoard board;
    ASSERT_TRUE(board.InitLayout("7x9:", {700, 900}, {12, 34}));
    EXPECT_FLOAT_EQ(board.cellSize(), 100);
    EXPECT_FLOAT_EQ(board.leftMinPosition().x, -349.5f);
    EXPECT_FLOAT_EQ(board.leftMinPosition().y, -449.5f);
    EXPECT_FLOAT_EQ(board.GetLocalPos(0, 0).x, -299.5f);
    EXPECT_FLOAT_EQ(board.GetLocalPos({6, 8}).y, 400.5f);
    ASSERT_TRUE(board.InitLayout("2x4:", {400, 200}, {0, 0}));
    EXPECT_FLOAT_EQ(board.cellSize(), 50);  // the smaller fit wins
}

TEST(LinkBoard, WalkAndGetSlotsGoColumnByColumn) {
    LinkBoard board;
    // Text index 1 is (0,1) and index 2 is (1,0), since y runs fastest.
    ASSERT_TRUE(board.InitLayout("2x2:0110", {1, 1}, {0, 0}));
    std::vector<Vector2Int> all;
    board.Walk([&](ILinkSlot*, int x, int y) { all.emplace_back(x, y); }, true);
    EXPECT_EQ(all, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Occupied(board), (std::vector<Vector2Int>{{0, 1}, {1, 0}}));
    EXPECT_EQ(board.GetSlots(true).size(), 4u);
    EXPECT_EQ(board.GetSlots(false), (std::vector<ILinkSlot*>{board.slotList()[0][1], board.slotList()[1][0]}));
    // Repeated because a single draw could hit a tile by luck even if empty slots were eligible.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(board.GetSlotRandom(false)->IsEmpty());
    LinkBoard empty;
    EXPECT_EQ(empty.GetSlotRandom(false), nullptr);
}

TEST(LinkBoard, PutChessAtBindsAndSetsTheId) {
    CoreLogCapture log;
    LinkBoard board;
    ASSERT_TRUE(board.InitLayout("2x2:1111", {1, 1}, {0, 0}));
    FakeChess chess;
    board.PutChessAt(1, 0, &chess, 6);
    EXPECT_EQ(board.slotList()[1][0]->GetCell(), &chess);
    EXPECT_EQ(chess.id, 6);
    EXPECT_EQ(board.slotList()[1][0]->GetMatchId(), 6);
    // x = 2 is one past the last column. A refused put logs an error and leaves the piece's id at
    // 6.
    board.PutChessAt(2, 0, &chess, 1);
    board.PutChessAt(0, -1, &chess, 1);
    EXPECT_EQ(log.Count(Level::Error), 2);
    EXPECT_EQ(chess.id, 6);
}

TEST(LinkBoard, RefreshRewritesPositionsAndCountsTiles) {
    LinkBoard board;
    ASSERT_TRUE(board.InitLayout("2x2:1101", {1, 1}, {0, 0}));
    FakeChess a, b;
    board.PutChessAt(0, 1, &a, 0);
    board.PutChessAt(1, 1, &b, 0);
    NxaUtils::MyRandom::SetSeed(3);
    board.ShuffleData(false);
    // With true, grid positions are rewritten after the shuffle but no piece is told to move; the
    // later call with false does move them, passing on the duration.
    board.Refresh(true, 0);
    EXPECT_EQ(board.curCellCount(), 3);
    EXPECT_EQ(a.moveCalls, 0);
    board.Walk([](ILinkSlot* slot, int x, int y) { EXPECT_EQ(slot->GridPosition(), (Vector2Int{x, y})); }, true);

    a.RemoveSelf(0);
    board.Refresh(false, 0.5f);
    EXPECT_EQ(board.curCellCount(), 2);
    EXPECT_EQ(a.moveCalls, 0);  // its slot dropped it
    EXPECT_EQ(b.moveCalls, 1);
    EXPECT_FLOAT_EQ(b.lastDuration, 0.5f);
    EXPECT_EQ(b.position, b.slot->GridPosition());
    EXPECT_EQ(b.lastMove, board.GetLocalPos(b.position));
}

TEST(LinkBoard, AddItemPutsItOnAnOccupiedSlot) {
    LinkBoard board;
    // The four corners are empty. The walk below includes empty slots, so an item placed on a
    // corner would be caught.
    ASSERT_TRUE(board.Init("4x4:0110111111110110", 4, {1, 1}, {0, 0}));
    board.AddItemRandomOnBoard(ChessItemType::Hammer);
    int withItem = 0;
    board.Walk(
        [&](ILinkSlot* slot, int, int) {
            if (slot->HasItem()) {
                ++withItem;
                EXPECT_FALSE(slot->IsEmpty());
                EXPECT_EQ(slot->CurItemType(), ChessItemType::Hammer);
            }
        },
        true);
    EXPECT_EQ(withItem, 1);
}

TEST(LinkBoard, ClearEmptiesEverySlotAndForgetsTheHint) {
    LinkBoard board;
    ASSERT_TRUE(board.Init("2x2:1111", 2, {1, 1}, {0, 0}));
    // Taken before Clear, since afterwards the grid keeps its size but holds null pointers.
    const std::vector<ILinkSlot*> slots = board.GetSlots(true);
    board.Clear();
    EXPECT_TRUE(board.IsBoardEmpty());
    for (ILinkSlot* slot : slots) EXPECT_TRUE(slot->IsEmpty());  // still valid after Clear
    EXPECT_EQ(board.slotList().size(), 2u);
    EXPECT_EQ(board.slotList()[1][1], nullptr);
    EXPECT_FALSE(board.lastMatchableFirstSlots().has_value());
    // A cleared board reads as all free and does not fall over when used.
    std::vector<Vector2Int> path;
    FakeChess a, b;
    b.position = {1, 1};
    EXPECT_TRUE(board.Match(&a, &b, path));
    EXPECT_EQ(path, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {1, 1}}));
    board.ShuffleData(false);
    board.Refresh(false, 0);
    EXPECT_FALSE(board.GetSameMatchIdSlots(false).has_value());
}

TEST(LinkBoard, SlotsKeepTheirAddressesWhileTheyMove) {
    LinkBoard board;
    ASSERT_TRUE(board.InitLayout("4x4:1011011111010111", {1, 1}, {0, 0}));
    const std::vector<ILinkSlot*> before = board.GetSlots(true);
    const std::set<ILinkSlot*> owned(before.begin(), before.end());
    board.SetupBoardCommand("rotate,90;left;move,1,2;mirror");
    NxaUtils::MyRandom::SetSeed(1);
    board.ShuffleData(false);
    for (int i = 0; i < 4; ++i) board.CheckMoveCommand();
    const std::vector<ILinkSlot*> after = board.GetSlots(true);
    // The same set of pointers means that no slot was lost or replaced; the differing order below
    // proves that something really moved. Pieces point back at their slots, so a replaced slot
    // would leave such a pointer stale.
    EXPECT_EQ(std::set<ILinkSlot*>(after.begin(), after.end()), owned);
    EXPECT_NE(after, before);
}
