#pragma once

#include <utility>

class BoardManager;
class Chess;

// A quick player who links the pair the board would hint at: one tap on each tile of the pair,
// half a pace apart, through pointer presses at the tiles' screen positions. Waits while the
// board is blocked or the game paused, and taps only tiles that stand still.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(float pace) : pace_(pace) {}

    // A level starts now: the first tap comes half a pace later.
    void StartLevel(float now);
    // After every frame.
    void Update(BoardManager& board, float now);
    int taps() const { return taps_; }

private:
    using Pair = std::pair<Chess*, Chess*>;

    // The hint pair while it still links, else the first linkable pair in board order; with
    // `avoidId` >= 0 a pair of another picture is preferred.
    static Pair ChoosePair(BoardManager& board, int avoidId);
    static Chess* PartnerOf(BoardManager& board, Chess* selected);
    static bool Links(BoardManager& board, Chess* a, Chess* b);
    static bool AtRest(const BoardManager& board, const Chess* tile);
    void Tap(const Chess* tile, float now);

    float pace_;
    float nextTap_ = 0;
    int taps_ = 0;
};
