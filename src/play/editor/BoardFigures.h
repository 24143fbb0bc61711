#pragma once
// The bot's figures for one board without the game scene, for authors while they draw: each deal
// is dealt by the board core as the board manager deals it, then played by linking the pair the
// board would hint at, one match per pace, with the movement script stepping after each match and
// a reshuffle whenever no pair links. Items are left out. The work is done in slices, so that a
// caller can keep every frame within its budget.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace LinkSystem {
class LinkBoard;
}

class BoardFigures {
public:
    static constexpr int kDeals = 20;
    static constexpr float kPace = 1.2f;  // seconds per match, as the level tool's bot
    // Tiles stand still this long after a script step moved them (the board manager's blocker).
    static constexpr float kMoveSeconds = 0.6f;
    static constexpr float kTimerSeconds = 150.0f;

    struct Deal {
        float seconds = 0;
        int matches = 0;
        int reshuffles = 0;
        int moves = 0;     // script steps that moved tiles
        int tightest = 0;  // the fewest linkable pairs met while half the tiles or more were left
        bool cleared = false;
    };

    BoardFigures();
    ~BoardFigures();
    BoardFigures(const BoardFigures&) = delete;
    BoardFigures& operator=(const BoardFigures&) = delete;

    // Pairs of tiles that link on the board as it stands, each unordered pair once.
    static int LinkablePairs(const LinkSystem::LinkBoard& board);

    // Forgets what was played and starts over on this level. A board string that does not read
    // leaves nothing to play (done() at once, no deals).
    void Start(const std::string& board, const std::string& script, int pairs, int deals = kDeals);
    // Plays on until `budget` has passed or every deal is over; true when every deal is over.
    bool Step(std::chrono::microseconds budget);
    bool done() const { return dealIndex_ >= dealsWanted_; }
    const std::vector<Deal>& deals() const { return deals_; }
    // Over the deals played so far; 0 when none was.
    float MedianSeconds() const;
    int MedianTightness() const;

private:
    void BeginDeal();
    // One match, or the end of the deal.
    void PlayOne();
    void EndDeal(bool cleared);
    int Seed(int salt) const;

    std::string board_, script_;
    int pairs_ = 0;
    int dealsWanted_ = 0;
    int dealIndex_ = 0;
    bool dealing_ = false;
    Deal current_;
    std::unique_ptr<LinkSystem::LinkBoard> model_;
    std::vector<Deal> deals_;
};
