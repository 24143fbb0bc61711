/*
 * Binds a tile's visuals to its board slot: Init takes the match id and item from the slot, and
 * SetItem and RefreshSkin turn them into an item icon or a picture from the board's current atlas.
 * Movement, removal, the hint and the skin flip run as tweens on the tile's transforms. Taps leave
 * as a global event, while hint cancelling and skin changes arrive through listeners held between
 * OnEnable and OnDisable.
 */
#include "play/Chess.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/BoardManager.h"
#include "ui/widgets/UIFrameIndex.h"

using engine::Vector3;
using LinkSystem::ChessItemType;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace {

// The face is see-through on this skin: its pictures are whole tiles.
constexpr const char* kFacelessSkin = "img17";

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

}  // namespace

// Undoes what RemoveSelf leaves behind, zero scale and an inactive object, so a tile can be bound
// again. The match id must be set before SetItem, because the None case repaints at once and looks
// the picture up by that id. A null slot gives id 0 and no item.
void Chess::Init(LinkSystem::ILinkSlot* slot) {
    linkSlot = slot;
    transform().SetLocalScale(Vector3::one());
    transform().SetLocalPosition(Vector3::zero());
    gameObject().SetActive(true);
    if (iconItem) iconItem->gameObject().SetActive(false);
    if (iconImage) iconImage->gameObject().SetActive(true);
    _matchId = slot ? slot->GetMatchId() : 0;
    SetItem(slot ? slot->CurItemType() : ChessItemType::None);
}

// The slot is emptied at once, so the board model is ahead of the visuals: the object goes
// inactive only after the delay plus the 0.5 s shrink, for example 0.7 s for a delay of 0.2.
void Chess::RemoveSelf(float delay) {
    if (linkSlot) linkSlot->SetEmpty();
    UnSelectCell();
    engine::GameObject* self = &gameObject();
    engine::Tweens::Scale(transform(), Vector3::zero(), 0.5f).SetDelay(delay).OnComplete([self] {
        self->SetActive(false);
    });
}

void Chess::SelectCell() { SetShown(selectLight, true); }

void Chess::UnSelectCell() { SetShown(selectLight, false); }

void Chess::Refresh() {
    if (linkSlot) SetItem(linkSlot->CurItemType());
}

NxaUtils::Vector3 Chess::WorldPosition() const {
    const Vector3 p = transform().position();
    return {p.x, p.y, p.z};
}

// Works in local coordinates and keeps the current z. A tile already exactly at the target returns
// early, without a tween or a change in drawing order; a zero duration places it immediately and
// also leaves the order alone.
void Chess::MovePosition(NxaUtils::Vector2 pos, float duration) {
    engine::Transform& t = transform();
    const Vector3 current = t.localPosition();
    if (current.x == pos.x && current.y == pos.y) return;
    const Vector3 target(pos.x, pos.y, current.z);
    if (duration == 0) {
        t.SetLocalPosition(target);
        return;
    }
    // Drawn over the others while it moves.
    t.SetAsLastSibling();
    engine::Tweens::LocalMove(t, target, duration);
}

void Chess::SetTipsAnimation(bool active) {
    // The game object's address serves as the tween id, so stopping the hint on one tile does not
    // touch the others.
    const void* id = &gameObject();
    if (!active) {
        if (root) {
            root->SetLocalScale(Vector3::one());
            root->SetLocalEulerAngles(Vector3::zero());
        }
        engine::Tweens::Kill(id);
        return;
    }
    // Ends a hint already running, so that repeated calls do not stack two loops on the same root.
    engine::Tweens::Kill(id);
    if (!root) return;
    engine::Sequence& seq = engine::Tweens::Sequence(*root);
    // One pass lasts 1.3 s: 0.2 waiting, 0.3 shrinking to 80%, two tilts of 0.1 + 0.15 each, and
    // 0.3 growing back. It ends in the rest pose, so the next pass starts without a jump.
    seq.AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(*root, Vector3(0.8f, 0.8f, 0.8f), 0.3f))
        .Append(engine::Tweens::LocalRotate(*root, Vector3(0, 0, -10), 0.1f))
        .Append(engine::Tweens::LocalRotate(*root, Vector3::zero(), 0.15f))
        .Append(engine::Tweens::LocalRotate(*root, Vector3(0, 0, -10), 0.1f))
        .Append(engine::Tweens::LocalRotate(*root, Vector3::zero(), 0.15f))
        .Append(engine::Tweens::Scale(*root, Vector3::one(), 0.3f))
        .SetLoops(-1)
        .SetId(id);
}

// An item icon is laid over the tile without touching the picture; only None hides the icon and
// repaints the skin.
void Chess::SetItem(ChessItemType itemType) {
    switch (itemType) {
        case ChessItemType::RedPacket:
        case ChessItemType::Hammer:
            if (iconItem) {
                iconItem->gameObject().SetActive(true);
                iconItem->SetIndex(itemType == ChessItemType::RedPacket ? 0 : 1);
            }
            break;
        case ChessItemType::None:
            if (iconItem) iconItem->gameObject().SetActive(false);
            RefreshSkin();
            break;
    }
}

void Chess::RefreshSkin() {
    const BoardManager* board = BoardManager::Instance;
    const auto& atlas = board ? board->curSpriteAtlas : nullptr;
    // Sprites are named by the match id in decimal, so id 12 looks up "12". Without a board or
    // atlas the sprite is cleared.
    if (iconImage) iconImage->SetSprite(atlas ? atlas->GetSprite(std::to_string(_matchId)) : nullptr);
    if (slotImage) {
        const bool faceless = atlas && atlas->name() == kFacelessSkin;
        slotImage->SetColor({1, 1, 1, faceless ? 0.0f : 1.0f});
    }
    if (majiangIcon) majiangIcon->SetActive(true);
}

void Chess::OnSelectCell() { GlobalEvent::Dispatcher<Chess*>(GlobalEvents::SelectBlockCell, this); }

void Chess::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::HideTipsState, this, &Chess::OnTryMatch);
    GlobalEvent::Addlistener(GlobalEvents::RefreshChessSkin, this, &Chess::OnRefreshSkin);
}

void Chess::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::HideTipsState, this, &Chess::OnTryMatch);
    GlobalEvent::Removelistener(GlobalEvents::RefreshChessSkin, this, &Chess::OnRefreshSkin);
}

void Chess::OnDestroy() { linkSlot = nullptr; }

void Chess::OnTryMatch() { SetTipsAnimation(false); }

void Chess::OnRefreshSkin(bool useFlipAnimation) {
    if (!useFlipAnimation || !iconImage) return;
    engine::Transform& picture = iconImage->transform();
    engine::Sequence& seq = engine::Tweens::Sequence(picture);
    // Edge-on, the picture turns into the new skin's.
    seq.Append(engine::Tweens::Scale(picture, Vector3(0, 1, 1), 0.15f))
        .AppendCallback([this] { RefreshSkin(); })
        .Append(engine::Tweens::Scale(picture, Vector3::one(), 0.15f));
}
