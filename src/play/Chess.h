#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/random/Vector2Int.h"
#include "linkboard/ChessItemType.h"
#include "linkboard/ILinkChess.h"
#include "linkboard/ILinkSlot.h"

class UIFrameIndex;

namespace engine {
class Image;
}

// The tile on the board: the visual piece bound to one slot of the board model. Shows the slot's
// picture or item, the selection highlight and the hint animation, and reports taps on the bus.
class Chess : public engine::Component, public LinkSystem::ILinkChess {
public:
    // Kept after removal, so the board can still read the removed tile's item; dropped on destroy.
    LinkSystem::ILinkSlot* linkSlot = nullptr;

    // Handed over by the tile template.
    engine::Transform* root = nullptr;  // what the hint animation scales and tilts
    engine::Transform* selectLight = nullptr;
    engine::Image* iconImage = nullptr;
    UIFrameIndex* iconItem = nullptr;    // frame 0 red packet, frame 1 hammer
    engine::Image* slotImage = nullptr;  // the face behind the picture
    engine::GameObject* majiangIcon = nullptr;

    NxaUtils::Vector2Int gridPosition;

    // ILinkChess
    int matchId() const override { return _matchId; }
    void Init(LinkSystem::ILinkSlot* slot) override;
    void SetMatchId(int id) override { _matchId = id; }
    void RemoveSelf(float delay) override;
    void SelectCell() override;
    void UnSelectCell() override;
    void Refresh() override;
    NxaUtils::Vector2Int GridPosition() const override { return gridPosition; }
    void SetGridPosition(NxaUtils::Vector2Int position) override { gridPosition = position; }
    NxaUtils::Vector3 WorldPosition() const override;
    void MovePosition(NxaUtils::Vector2 pos, float duration) override;
    void SetTipsAnimation(bool active) override;

    void SetItem(LinkSystem::ChessItemType itemType);
    void RefreshSkin();
    // The tile's tap handler: raises "select-block-cell" with this tile.
    void OnSelectCell();
    void RefreshCell() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTryMatch();
    void OnRefreshSkin(bool useFlipAnimation);

    int _matchId = 0;
};
