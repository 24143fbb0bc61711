/*
 * Keeps a slot, the tile in it and the owning board in step: a change of occupancy is reported to
 * the board, while a new position or match id is passed on to the tile.
 */
#include "linkboard/LinkSlot.h"

#include "foundation/log/CoreLog.h"
#include "linkboard/ILinkChess.h"
#include "linkboard/LinkBoard.h"

namespace LinkSystem {

LinkSlot::LinkSlot(LinkBoard* owner, bool empty) : parent(owner), isEmpty(empty) {}

void LinkSlot::SetEmpty() {
    isEmpty = true;
    chess = nullptr;
    NotifyOccupancyChanged();
}

void LinkSlot::SetMatchId(int id) {
    if (isEmpty) NxaUtils::CoreLog::Warning("非空的 slot 才能设置 matchId");
    matchId = id;
    if (chess != nullptr) chess->SetMatchId(id);
}

// Binding null empties the slot. Init runs last, so a tile that asks its slot there already finds
// itself bound.
void LinkSlot::BindCell(ILinkChess* blockCell) {
    chess = blockCell;
    isEmpty = blockCell == nullptr;
    NotifyOccupancyChanged();
    if (blockCell != nullptr) blockCell->Init(this);
}

void LinkSlot::RefreshCell(int x, int y, float duration) {
    gridPos = {x, y};
    if (chess == nullptr) return;
    chess->SetGridPosition(gridPos);
    if (parent != nullptr) chess->MovePosition(parent->GetLocalPos(x, y), duration);
    chess->Refresh();
}

void LinkSlot::NotifyOccupancyChanged() {
    if (parent != nullptr) parent->OnSlotOccupancyChanged();
}

}  // namespace LinkSystem
