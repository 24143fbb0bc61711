// The editor's board model figures: linkable pairs against the slot-by-slot search, deals that
// repeat however the work is sliced, and seconds at the bot's pace.

#include "play/editor/BoardFigures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/random/MyRandom.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"

namespace {

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;

// Every unordered pair of tiles of one picture that the slot-based search links.
int PairsBySlots(const LinkBoard& board) {
    std::vector<ILinkSlot*> tiles = board.GetSlots(false);
    int pairs = 0;
    // Starting j after i counts a pair once and never matches a tile with itself. A full 10x16
    // board has 160 * 159 / 2 = 12720 pairs, so the cheap picture comparison comes before the path
    // search.
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[i]->GetMatchId() == tiles[j]->GetMatchId() &&
                LinkSystem::LinkSearch::MatchBlockTwo(board.slotList(), tiles[i]->GridPosition(),
                                                      tiles[j]->GridPosition(), false))
                ++pairs;
    return pairs;
}

TEST(BoardFigures, LinkablePairsAgreeWithTheSlotSearchOnDealtBoards) {
    const char* boards[] = {"4x1:1111", "6x6:111111110011101101111111100111011011", "3x3:111101111",
                            "10x16:" /* filled below */};
    std::string full = std::string("10x16:") + std::string(160, '1');
    for (int deal = 0; deal < 30; ++deal) {
        for (const std::string& board :
             {std::string(boards[0]), std::string(boards[1]), std::string(boards[2]), full}) {
            // The seed depends on the deal alone (7, 38, 69, ...), so the board and deal printed
            // on a failure are enough to repeat it.
            NxaUtils::MyRandom::SetSeed(deal * 31 + 7);
            LinkBoard model;
            // The second argument runs from 2 to 7 as the deals go on.
            ASSERT_TRUE(model.Init(board, 2 + deal % 6, {1, 1}, {0, 0}));
            model.Refresh(true, 0);
            // Take some tiles off, as play does, so that paths open up.
            int k = 0;
            // Empties every third to sixth slot, depending on the deal. Deal 0 takes the 3rd, 6th
            // and so on; deal 3 takes every sixth, which leaves the four-tile board whole, so
            // untouched boards are compared too.
            for (ILinkSlot* slot : model.GetSlots(false))
                if (++k % (3 + deal % 4) == 0) slot->SetEmpty();
            model.Refresh(true, 0);
            EXPECT_EQ(BoardFigures::LinkablePairs(model), PairsBySlots(model)) << board << " deal " << deal;
        }
    }
    // The seed is shared by the whole process; without this, later tests would go on with the
    // fixed sequence.
    NxaUtils::MyRandom::ResetSeed();
    // One row: every pair links, next to each other or round the ring above.
    LinkBoard row;
    ASSERT_TRUE(row.InitLayout("4x1:1111", {1, 1}, {0, 0}));
    // Four tiles make 4 * 3 / 2 = 6 pairs, a figure that does not depend on either search.
    EXPECT_EQ(BoardFigures::LinkablePairs(row), 6);
}

TEST(BoardFigures, DealsRepeatHoweverTheWorkIsSliced) {
    const std::string board = "8x8:" + std::string(64, '1');
    BoardFigures atOnce, sliced;
    // Neither object is given a seed, yet both must produce the same deals from the same three
    // arguments.
    atOnce.Start(board, "down", 6);
    sliced.Start(board, "down", 6);
    EXPECT_TRUE(atOnce.Step(std::chrono::hours(1)));
    // A slice with no time must still get some work done, or this loop would never end.
    int steps = 0;
    while (!sliced.Step(std::chrono::microseconds(0))) ++steps;
    // 64 tiles are 32 matches a deal, so at one match a slice 100 steps are passed during the
    // fourth deal.
    EXPECT_GT(steps, 100) << "one match a slice";
    ASSERT_EQ(atOnce.deals().size(), static_cast<size_t>(BoardFigures::kDeals));
    // Fatal on purpose: the loop below indexes both lists with one counter.
    ASSERT_EQ(sliced.deals().size(), atOnce.deals().size());
    // Guards the comparison itself: if each deal came out alike, equal lists would say little
    // about repeating a random sequence.
    bool differ = false;
    for (size_t i = 0; i < atOnce.deals().size(); ++i) {
        const auto &a = atOnce.deals()[i], &b = sliced.deals()[i];
        EXPECT_EQ(a.matches, b.matches);
        EXPECT_EQ(a.tightest, b.tightest);
        EXPECT_EQ(a.reshuffles, b.reshuffles);
        EXPECT_FLOAT_EQ(a.seconds, b.seconds);
        differ = differ || a.tightest != atOnce.deals()[0].tightest;
    }
    EXPECT_TRUE(differ) << "the deals are not all one deal";
}

TEST(BoardFigures, SecondsAreMatchesAtThePaceAndScriptStepsThatMove) {
    // `moves` tells whether the script shifts tiles. "wait,3" is a script without any shift, so it
    // must add no move time.
    const struct {
        std::string board, script;
        bool moves;
    } cases[] = {
        {"4x4:1111111111111111", "", false},
        {"4x4:1111111111111111", "wait,3", false},
        {"6x6:" + std::string(36, '1'), "down", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board + " " + c.script);
        BoardFigures figures;
        figures.Start(c.board, c.script, 4);
        ASSERT_TRUE(figures.Step(std::chrono::hours(1)));
        ASSERT_EQ(figures.deals().size(), static_cast<size_t>(BoardFigures::kDeals));
        for (const auto& d : figures.deals()) {
            EXPECT_TRUE(d.cleared);
            // Counts the character over the whole string, size prefix included. That works because
            // 4x4 and 6x6 contain no 1; a 10x16 board would come out two too high. Here it gives
            // 16 / 2 = 8 and 36 / 2 = 18 matches.
            EXPECT_EQ(d.matches * 2, static_cast<int>(std::count(c.board.begin(), c.board.end(), '1')));
            EXPECT_EQ(d.moves > 0, c.moves);
            // With no moves a 4x4 deal is simply 8 * kPace. The tolerance allows for float
            // rounding.
            EXPECT_NEAR(d.seconds, d.matches * BoardFigures::kPace + d.moves * BoardFigures::kMoveSeconds, 1e-3);
            EXPECT_GE(d.tightest, 1);
        }
        EXPECT_GT(figures.MedianSeconds(), 0);
    }
    // Nothing to deal: done at once, without figures.
    BoardFigures none;
    // The size lacks its second number, so Start must finish by itself; Step is not called, and
    // the median of no deals is 0.
    none.Start("3x:1", "", 4);
    EXPECT_TRUE(none.done());
    EXPECT_TRUE(none.deals().empty());
    EXPECT_EQ(none.MedianSeconds(), 0);
}

}  // namespace
