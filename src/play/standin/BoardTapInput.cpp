/*
 * Turns the frame's pointer events into tile taps. A press remembers the tile found by TileAt, and
 * a release calls OnSelectCell if TileAt finds that same tile again. It works on the BoardManager
 * of its own object and does nothing without one.
 */
#include "play/standin/BoardTapInput.h"

#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/standin/StandInPointer.h"
#include "play/standin/StandInRect.h"

Chess* BoardTapInput::TileAt(const BoardManager& board, float x, float y) {
    if (board.blockedMask && board.blockedMask->activeInHierarchy()) return nullptr;
    if (!board.boardRoot) return nullptr;
    const engine::Transform& root = *board.boardRoot;
    // Later siblings draw over earlier ones.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        engine::Transform* child = root.GetChild(i);
        engine::GameObject& tile = child->gameObject();
        if (!tile.activeInHierarchy() || tile.IsPendingDestroy()) continue;
        auto* chess = tile.GetComponent<Chess>();
        auto* rect = tile.GetComponent<StandInRect>();
        // Children lacking either component are passed over and do not cover the tiles beneath
        // them.
        if (!chess || !rect) continue;
        const engine::Vector3 local = child->InverseTransformPoint(engine::Vector3(x, y, 0));
        if (rect->Contains(local.xy())) return chess;
    }
    return nullptr;
}

void BoardTapInput::Update() {
    const BoardManager* board = GetComponent<BoardManager>();
    if (!board) return;
    for (const StandInPointer::Event& e : StandInPointer::FrameEvents()) {
        Chess* hit = TileAt(*board, e.x, e.y);
        if (e.down) {
            pressed_ = hit;
        } else {
            // The press ends with this release wherever it lands. The null test on hit matters
            // because a press and release both off the tiles would compare equal.
            Chess* pressed = pressed_.get();
            pressed_.reset();
            if (hit && hit == pressed) hit->OnSelectCell();
        }
    }
}
