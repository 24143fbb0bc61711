/*
 * Holds one board cell's state: its tile, match id, item and grid position. BindCell and SetEmpty
 * change the tile and notify the owning board, while the other setters leave occupancy alone. The
 * tile pointer is never deleted here.
 */
#pragma once

#include "linkboard/ILinkSlot.h"

namespace LinkSystem {

class LinkBoard;

class LinkSlot final : public ILinkSlot {
public:
    LinkSlot(LinkBoard* owner, bool empty);

    bool IsEmpty() const override { return isEmpty; }
    bool HasItem() const override { return item != ChessItemType::None; }
    void SetEmpty() override;
    void SetMatchId(int matchId) override;
    void BindCell(ILinkChess* blockCell) override;
    ILinkChess* GetCell() const override { return chess; }
    int GetMatchId() const override { return matchId; }
    void RefreshCell(int x, int y, float duration) override;
    NxaUtils::Vector2Int GridPosition() const override { return gridPos; }
    void SetGridPosition(NxaUtils::Vector2Int position) override { gridPos = position; }
    ChessItemType CurItemType() const override { return item; }
    void SetCurItemType(ChessItemType itemType) override { item = itemType; }

    void SetItem(ChessItemType itemType) { item = itemType; }

private:
    void NotifyOccupancyChanged();

    // Independent of isEmpty: SetEmpty and BindCell leave both the item and matchId as they were.
    ChessItemType item = ChessItemType::None;
    ILinkChess* chess = nullptr;
    // May be null; notifications and tile movement are then skipped.
    LinkBoard* parent;
    NxaUtils::Vector2Int gridPos;
    bool isEmpty;
    int matchId = 0;
};

}  // namespace LinkSystem
