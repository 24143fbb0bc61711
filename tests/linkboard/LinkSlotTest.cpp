/*
 * Checks how a slot keeps its occupancy, match id, item and grid position in step with the tile
 * bound to it. Binding passes the slot and its id to the tile, later changes of id or cell are
 * forwarded, and removing the tile frees the slot. The slots are built directly, outside the
 * board's own grid, so each test controls the starting state.
 */
#include "linkboard/LinkSlot.h"

#include <gtest/gtest.h>

#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"
#include "support/CoreLogCapture.h"

using LinkSystem::ChessItemType;
using LinkSystem::LinkBoard;
using LinkSystem::LinkSlot;

TEST(LinkSlot, StartsWithoutTileItemOrId) {
    LinkBoard board;
    LinkSlot slot(&board, false);
    // Occupancy is a state of its own, set by the second constructor argument: this slot counts as
    // occupied although it has no tile yet.
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCell(), nullptr);
    EXPECT_EQ(slot.GetMatchId(), 0);
    EXPECT_EQ(slot.CurItemType(), ChessItemType::None);
    EXPECT_FALSE(slot.HasItem());
    EXPECT_EQ(slot.GridPosition(), (NxaUtils::Vector2Int{0, 0}));
    EXPECT_TRUE(LinkSlot(&board, true).IsEmpty());
}

TEST(LinkSlot, BindingATileOccupiesTheSlotAndInitialisesTheTile) {
    LinkBoard board;
    LinkSlot slot(&board, true);
    slot.SetMatchId(7);
    FakeChess chess;
    slot.BindCell(&chess);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCell(), &chess);
    EXPECT_EQ(chess.slot, &slot);
    EXPECT_EQ(chess.id, 7);
    EXPECT_EQ(chess.initCalls, 1);

    // With a tile bound, a new id reaches the tile at once, without a second initialisation.
    slot.SetMatchId(9);
    EXPECT_EQ(chess.id, 9);

    slot.BindCell(nullptr);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCell(), nullptr);
}

TEST(LinkSlot, MatchIdOnAnEmptySlotWarnsAndStillSetsIt) {
    CoreLogCapture log;
    LinkBoard board;
    LinkSlot slot(&board, true);
    slot.SetMatchId(4);
    EXPECT_EQ(slot.GetMatchId(), 4);
    EXPECT_EQ(log.Count(CoreLogCapture::Level::Warning, "非空的 slot 才能设置 matchId"), 1);
    LinkSlot occupied(&board, false);
    occupied.SetMatchId(4);
    // This counts warnings of any text, so the occupied slot has added none.
    EXPECT_EQ(log.Count(CoreLogCapture::Level::Warning), 1);
}

TEST(LinkSlot, RemovedTileLeavesItemAndIdBehind) {
    LinkBoard board;
    LinkSlot slot(&board, false);
    slot.SetMatchId(5);
    slot.SetItem(ChessItemType::RedPacket);
    FakeChess chess;
    slot.BindCell(&chess);
    chess.RemoveSelf(0.2f);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetCell(), nullptr);
    EXPECT_EQ(slot.GetMatchId(), 5);
    EXPECT_TRUE(slot.HasItem());
    EXPECT_EQ(slot.CurItemType(), ChessItemType::RedPacket);
}

TEST(LinkSlot, RefreshCellMovesTheTileToItsCell) {
    LinkBoard board;
    // The layout must exist first, because the tile's target comes from the board's GetLocalPos.
    ASSERT_TRUE(board.InitLayout("2x2:1111", {2, 2}, {0, 0}));
    LinkSlot slot(&board, false);
    FakeChess chess;
    slot.BindCell(&chess);
    slot.RefreshCell(1, 0, 0.5f);
    EXPECT_EQ(slot.GridPosition(), (NxaUtils::Vector2Int{1, 0}));
    EXPECT_EQ(chess.position, (NxaUtils::Vector2Int{1, 0}));
    EXPECT_EQ(chess.lastMove, board.GetLocalPos(1, 0));
    EXPECT_FLOAT_EQ(chess.lastDuration, 0.5f);
    EXPECT_EQ(chess.refreshCalls, 1);

    LinkSlot bare(&board, true);
    // Without a tile only the position changes, and (3,4) is taken although the layout is 2x2.
    bare.RefreshCell(3, 4, 0);
    EXPECT_EQ(bare.GridPosition(), (NxaUtils::Vector2Int{3, 4}));
}
