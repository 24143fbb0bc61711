#pragma once

#include "foundation/random/Vector2.h"
#include "foundation/random/Vector2Int.h"
#include "foundation/random/Vector3.h"

namespace LinkSystem {

class ILinkSlot;

// What the board needs from a visual tile. The board never owns tiles.
class ILinkChess {
public:
    virtual ~ILinkChess() = default;

    virtual int matchId() const = 0;
    // Called by ILinkSlot::BindCell: remember the slot, take its match id, show its item.
    virtual void Init(ILinkSlot* linkSlot) = 0;
    virtual void SetMatchId(int id) = 0;
    // Must empty its slot at once (SetEmpty); the disappearance may be animated after delay.
    virtual void RemoveSelf(float delay) = 0;
    virtual void SelectCell() = 0;
    virtual void UnSelectCell() = 0;
    virtual void Refresh() = 0;
    virtual NxaUtils::Vector2Int GridPosition() const = 0;
    virtual void SetGridPosition(NxaUtils::Vector2Int position) = 0;
    virtual NxaUtils::Vector3 WorldPosition() const = 0;
    // At once when duration is 0, else animated.
    virtual void MovePosition(NxaUtils::Vector2 pos, float duration) = 0;
    virtual void SetTipsAnimation(bool active) = 0;
};

}  // namespace LinkSystem
