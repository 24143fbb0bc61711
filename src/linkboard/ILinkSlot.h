#pragma once

#include "foundation/random/Vector2Int.h"
#include "linkboard/ChessItemType.h"

namespace LinkSystem {

class ILinkChess;

// One cell's content on the logical board. Slot objects move between cells; a tile stays bound
// to its slot while it moves.
class ILinkSlot {
public:
    virtual ~ILinkSlot() = default;

    virtual bool IsEmpty() const = 0;
    virtual bool HasItem() const = 0;
    // Forgets the tile; item and match id stay.
    virtual void SetEmpty() = 0;
    virtual void SetMatchId(int matchId) = 0;
    virtual void BindCell(ILinkChess* blockCell) = 0;
    virtual ILinkChess* GetCell() const = 0;
    virtual int GetMatchId() const = 0;
    virtual void RefreshCell(int x, int y, float duration) = 0;
    virtual NxaUtils::Vector2Int GridPosition() const = 0;
    virtual void SetGridPosition(NxaUtils::Vector2Int position) = 0;
    virtual ChessItemType CurItemType() const = 0;
    virtual void SetCurItemType(ChessItemType itemType) = 0;
};

}  // namespace LinkSystem
