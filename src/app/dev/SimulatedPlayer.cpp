/*
 * Plays a level by tapping tiles in linking pairs at a set pace. Update does at most one tap: the
 * partner of the selected tile if it has one, otherwise the first tile of a new pair. The
 * selection is read from the board each time rather than remembered here, so the second tap
 * follows from what the first one did.
 */
#include "app/dev/SimulatedPlayer.h"

#include <cmath>
#include <vector>

#include "app/dev/BotTaps.h"
#include "linkboard/ILinkSlot.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"

namespace {

Chess* ChessOf(LinkSystem::ILinkSlot* slot) { return slot ? dynamic_cast<Chess*>(slot->GetCell()) : nullptr; }

std::vector<Chess*> TilesOnBoard(const BoardManager& board) {
    std::vector<Chess*> tiles;
    board.board.Walk(
        [&](LinkSystem::ILinkSlot* slot, int, int) {
            Chess* chess = ChessOf(slot);
            if (BoardManager::IsOnBoard(chess)) tiles.push_back(chess);
        },
        false);
    return tiles;
}

}  // namespace

void SimulatedPlayer::StartLevel(float now) {
    // Each tap takes half the pace, so a pair takes one: at a pace of 1 s, taps come at least 0.5
    // s apart.
    nextTap_ = now + pace_ / 2;
    taps_ = 0;
}

bool SimulatedPlayer::Links(BoardManager& board, Chess* a, Chess* b) {
    // Cheap tests come before the path search; the path itself is not used.
    if (a == b || !BoardManager::IsOnBoard(a) || !BoardManager::IsOnBoard(b) || a->matchId() != b->matchId())
        return false;
    std::vector<NxaUtils::Vector2Int> path;
    return board.board.Match(a, b, path);
}

// Within half a unit of its cell on both axes, which keeps taps off tiles still sliding.
bool SimulatedPlayer::AtRest(const BoardManager& board, const Chess* tile) {
    const auto cell = board.board.GetLocalPos(tile->GridPosition());
    const auto at = tile->transform().localPosition();
    return std::abs(at.x - cell.x) < 0.5f && std::abs(at.y - cell.y) < 0.5f;
}

SimulatedPlayer::Pair SimulatedPlayer::ChoosePair(BoardManager& board, int avoidId) {
    if (const auto& hint = board.lastTipsMatchableSlots) {
        Chess* a = ChessOf((*hint)[0]);
        Chess* b = ChessOf((*hint)[1]);
        // The hint saves a search of the pairs, but is tested again, as the board may have changed
        // since it was found.
        if (Links(board, a, b) && a->matchId() != avoidId) return {a, b};
    }
    const std::vector<Chess*> tiles = TilesOnBoard(board);
    Pair fallback{nullptr, nullptr};
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (!Links(board, tiles[i], tiles[j])) continue;
            if (tiles[i]->matchId() != avoidId) return {tiles[i], tiles[j]};
            // A pair of the avoided picture is kept in case there is no other.
            if (!fallback.first) fallback = {tiles[i], tiles[j]};
        }
    return fallback;
}

Chess* SimulatedPlayer::PartnerOf(BoardManager& board, Chess* selected) {
    if (const auto& hint = board.lastTipsMatchableSlots) {
        Chess* a = ChessOf((*hint)[0]);
        Chess* b = ChessOf((*hint)[1]);
        if (Links(board, a, b) && (a == selected || b == selected)) return a == selected ? b : a;
    }
    for (Chess* tile : TilesOnBoard(board))
        if (Links(board, selected, tile)) return tile;
    return nullptr;
}

void SimulatedPlayer::Tap(const Chess* tile, float now) {
    const auto p = tile->WorldPosition();
    app::BotTaps::Tap({p.x, p.y});
    ++taps_;
    nextTap_ = now + pace_ / 2;
}

void SimulatedPlayer::Update(BoardManager& board, float now) {
    // The small slack keeps float rounding from putting a due tap off by a frame.
    if (now + 1e-4f < nextTap_ || GameManager::IsGamePaused || board.IsFinishing()) return;
    if (board.blockedMask && board.blockedMask->activeInHierarchy()) return;

    Chess* selected = board.lastTouchCell.get();
    if (!BoardManager::IsOnBoard(selected)) selected = nullptr;
    if (selected) {
        if (Chess* partner = PartnerOf(board, selected)) {
            if (AtRest(board, partner) && AtRest(board, selected)) Tap(partner, now);
            // Returns even without a tap: nextTap_ has not moved, so the next call tries again
            // once both tiles are at rest.
            return;
        }
    }
    // Nothing selected, or the selected tile has no partner left: start a pair (of another picture,
    // so that the tap moves the selection rather than trying a link that fails).
    const Pair pair = ChoosePair(board, selected ? selected->matchId() : -1);
    // Only the first tile is tapped, though both must be at rest; the second is left to a later
    // call, through PartnerOf.
    if (pair.first && AtRest(board, pair.first) && AtRest(board, pair.second)) Tap(pair.first, now);
}
