/*
 * Stands in for a tile in the board tests: it stores the last values the board handed it and
 * counts calls, so a test can read them from public fields. The one call that acts back on the
 * board is RemoveSelf, which empties the slot bound by Init.
 */
#pragma once

#include "linkboard/ILinkChess.h"
#include "linkboard/ILinkSlot.h"

// A tile that only records what the board asks of it.
class FakeChess : public LinkSystem::ILinkChess {
public:
    int matchId() const override { return id; }
    void Init(LinkSystem::ILinkSlot* linkSlot) override {
        slot = linkSlot;
        id = linkSlot->GetMatchId();
        ++initCalls;
    }
    void SetMatchId(int value) override { id = value; }
    void RemoveSelf(float) override {
        // The slot pointer is kept after the removal, and a tile that was never bound just marks
        // itself removed.
        if (slot != nullptr) slot->SetEmpty();
        removed = true;
    }
    void SelectCell() override { selected = true; }
    void UnSelectCell() override { selected = false; }
    void Refresh() override { ++refreshCalls; }
    NxaUtils::Vector2Int GridPosition() const override { return position; }
    void SetGridPosition(NxaUtils::Vector2Int p) override { position = p; }
    NxaUtils::Vector3 WorldPosition() const override { return {}; }
    void MovePosition(NxaUtils::Vector2 pos, float duration) override {
        lastMove = pos;
        lastDuration = duration;
        ++moveCalls;
    }
    void SetTipsAnimation(bool active) override { tips = active; }

    LinkSystem::ILinkSlot* slot = nullptr;
    int id = -1;
    NxaUtils::Vector2Int position;
    NxaUtils::Vector2 lastMove;
    // Negative until the first MovePosition, so a move with duration 0 can be told from none.
    float lastDuration = -1;
    int initCalls = 0;
    int refreshCalls = 0;
    int moveCalls = 0;
    bool removed = false;
    bool selected = false;
    bool tips = false;
};
