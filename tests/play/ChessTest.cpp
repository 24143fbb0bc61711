/*
 * Checks single tiles of a small live board: the item icon, moving, the hint animation and
 * removal. The fixture deals a 2x2 board in a PlayWorld, lets 0.6 s pass and takes the first tile;
 * the tests then change that tile and, where it animates, run the world's clock past the tween.
 * Slot state changes at once, while moves, hints and hiding take time.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/PlayWorld.h"
#include "ui/widgets/UIFrameIndex.h"

using LinkSystem::ChessItemType;
using playtest::PlayWorld;

namespace {

class ChessTest : public testing::Test {
protected:
    void SetUp() override {
        board.InitBoardData("2x2:1111", "", 2);
        w.Seconds(0.6f);
        tile = w.Tiles().front();
    }

    PlayWorld w;
    // Must follow w, whose MakeBoard it calls: members are initialised in the order they are
    // declared.
    BoardManager& board = w.MakeBoard();
    Chess* tile = nullptr;
};

TEST_F(ChessTest, ItemIconShowsOverThePicture) {
    const auto picture = tile->iconImage->sprite();
    struct Case {
        ChessItemType item;
        bool iconShown;
        int frame;
    };
    // None comes last, so the icon shown for the two items before it has to be hidden again; its
    // -1 is not compared.
    for (const Case c : {Case{ChessItemType::Hammer, true, 1}, Case{ChessItemType::RedPacket, true, 0},
                         Case{ChessItemType::None, false, -1}}) {
        tile->linkSlot->SetCurItemType(c.item);
        tile->Refresh();
        EXPECT_EQ(tile->iconItem->gameObject().activeSelf(), c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(tile->iconItem->index(), c.frame);
        }
        EXPECT_EQ(tile->iconImage->sprite(), picture) << "the picture stays under the icon";
    }
}

TEST_F(ChessTest, MoveToWhereItIsKeepsTheDrawingOrder) {
    const int index = tile->transform().GetSiblingIndex();
    const auto here = tile->transform().localPosition();
    tile->MovePosition({here.x, here.y}, 0.5f);
    EXPECT_EQ(tile->transform().GetSiblingIndex(), index);
    tile->MovePosition({here.x + 10, here.y}, 0.5f);
    EXPECT_EQ(tile->transform().GetSiblingIndex(), board.boardRoot->childCount() - 1) << "drawn on top while moving";
    w.Seconds(0.55f);
    EXPECT_FLOAT_EQ(tile->transform().localPosition().x, here.x + 10);
}

TEST_F(ChessTest, StoppingTheHintResetsThePoseAndLeavesOtherTweensAlone) {
    tile->root->SetLocalScale({0.5f, 0.5f, 0.5f});
    tile->root->SetLocalEulerAngles({0, 0, -7});
    tile->SetTipsAnimation(false);
    EXPECT_EQ(tile->root->localScale(), engine::Vector3::one());
    EXPECT_EQ(tile->root->localEulerAngles(), engine::Vector3::zero());

    const auto here = tile->transform().localPosition();
    // The move acts on the tile's own transform and the hint on its root, so starting the hint
    // must not cut the move short.
    tile->MovePosition({here.x + 20, here.y}, 0.5f);
    tile->SetTipsAnimation(true);
    w.Seconds(0.6f);
    EXPECT_LT(tile->root->localScale().x, 0.95f);
    tile->SetTipsAnimation(false);
    w.Seconds(1);
    EXPECT_EQ(tile->root->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(tile->transform().localPosition().x, here.x + 20) << "the move was not the hint's";
}

TEST_F(ChessTest, RemovalEmptiesTheSlotAtOnceAndKeepsItsItemReadable) {
    tile->linkSlot->SetCurItemType(ChessItemType::RedPacket);
    tile->SelectCell();
    tile->RemoveSelf(0.2f);
    // No time has passed since RemoveSelf, so the slot is free before the tile disappears.
    EXPECT_TRUE(tile->linkSlot->IsEmpty());
    EXPECT_FALSE(tile->selectLight->gameObject().activeSelf());
    // The 0.2 s passed in is not when the tile vanishes: it is still active at 0.3 s and gone by
    // 0.3 + 0.45 = 0.75 s.
    w.Seconds(0.3f);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    w.Seconds(0.45f);
    EXPECT_FALSE(tile->gameObject().activeSelf());
    EXPECT_EQ(tile->linkSlot->CurItemType(), ChessItemType::RedPacket);
}

}  // namespace
