// The hint pair, the never-stuck reshuffle, the two shuffles and the hammer's random pair.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "foundation/random/MyRandom.h"
#include "foundation/random/PlatformRandom.h"
#include "linkboard/BoardPicture.h"
#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/ReferenceLinkSearch.h"
#include "support/CoreLogCapture.h"

using LinkSystem::ILinkSlot;
using LinkSystem::LinkBoard;
using NxaUtils::Vector2Int;
using Level = CoreLogCapture::Level;
using Picture = std::vector<std::string>;

namespace {

// The tests count this line in the captured log to learn how often a board reshuffled, so it must
// stay the same as the text the board logs.
const std::string kReshuffleLine = "无解的情况，需要打乱顺序";

// There is no bounds check: p must lie inside the grid.
ILinkSlot* At(const LinkBoard& board, Vector2Int p) {
    return board.slotList()[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
}

// Indexed [x][y] like the slot list, with a missing slot read as free. The result is a copy, so it
// must be taken again after tiles change.
std::vector<std::vector<bool>> Occupancy(const LinkBoard& board) {
    std::vector<std::vector<bool>> occupied(board.slotList().size());
    for (std::size_t x = 0; x < occupied.size(); ++x)
        for (const ILinkSlot* slot : board.slotList()[x]) occupied[x].push_back(slot != nullptr && !slot->IsEmpty());
    return occupied;
}

// Every slot records the cell it sits in.
void ExpectPositionsCurrent(const LinkBoard& board) {
    // Passing true makes the walk visit empty slots too, so holes are checked as well as tiles.
    board.Walk([](ILinkSlot* slot, int x, int y) { EXPECT_EQ(slot->GridPosition(), (Vector2Int{x, y})); }, true);
}

// A multiset keeps duplicates, so a shuffle that loses a tile or turns one id into another changes
// the result.
std::multiset<int> Ids(const LinkBoard& board) {
    std::multiset<int> ids;
    for (const ILinkSlot* slot : board.GetSlots(false)) ids.insert(slot->GetMatchId());
    return ids;
}

std::set<std::pair<int, int>> EmptyCells(const LinkBoard& board) {
    std::set<std::pair<int, int>> cells;
    board.Walk(
        [&](ILinkSlot* slot, int x, int y) {
            if (slot->IsEmpty()) cells.emplace(x, y);
        },
        true);
    return cells;
}

// Lower-left, left and lower neighbours all inside the board and held by other ids.
bool Enclosed(const LinkBoard& board, const ILinkSlot* slot) {
    const Vector2Int p = slot->GridPosition();
    for (Vector2Int d : {Vector2Int{-1, -1}, Vector2Int{-1, 0}, Vector2Int{0, -1}}) {
        const Vector2Int n = p + d;
        // A slot in column 0 or row 0 has at least one of these neighbours outside the board, so
        // it can never be enclosed.
        if (n.x < 0 || n.y < 0) return false;
        const ILinkSlot* other = At(board, n);
        // One empty neighbour, or one with the same id, is enough to make the slot a possible
        // start of a pair.
        if (other->IsEmpty() || other->GetMatchId() == slot->GetMatchId()) return false;
    }
    return true;
}

}  // namespace

// Pictures list the top row first while y counts from the bottom. In "neighbours" the A of the
// last row is therefore (1,0) and the one above it (1,1), and the walk goes up each column before
// moving to the next.
TEST(LinkBoardSolution, HintIsTheFirstLinkablePairInWalkOrder) {
    struct Case {
        const char* name;
        Picture board;
        Vector2Int first, second;
    };
    const std::vector<Case> cases = {
        {"neighbours", {"BCD", "EAF", "GAH"}, {1, 0}, {1, 1}},
        // B comes first in walk order but cannot link; A links over the top.
        {"earlier pair blocked", {"ACDA", "BEFG", "HBIJ"}, {0, 2}, {3, 2}},
        // A at (1,1) has its lower-left, left and lower neighbours taken: it is only found second.
        {"enclosed first slot", {"...", "CA.", "DBA"}, {2, 0}, {1, 1}},
        {"same id beside does not enclose", {"....", ".CAA", ".ABD"}, {2, 1}, {3, 1}},
        {"column 0 is never enclosed", {"AC.", "BDA"}, {0, 1}, {2, 0}},
        {"row 0 is never enclosed", {".A", "CD", "BA"}, {1, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreLogCapture log;
        LinkBoard board;
        BoardPicture::Load(board, c.board);
        EXPECT_TRUE(board.CheckSolution());
        ASSERT_TRUE(board.lastMatchableFirstSlots().has_value());
        // Slots are compared by address and by place in the pair, so the right two tiles in the
        // wrong order fail.
        EXPECT_EQ((*board.lastMatchableFirstSlots())[0], At(board, c.first));
        EXPECT_EQ((*board.lastMatchableFirstSlots())[1], At(board, c.second));
        EXPECT_EQ(BoardPicture::Render(board), c.board);  // nothing reshuffled
        EXPECT_TRUE(log.lines.empty());
    }
}

// Two A and two B fill a 2x2 board in six ways, and just the two diagonal ones are stuck. A
// shuffle can land on a diagonal again, which is why at least one reshuffle is expected and not
// exactly one.
TEST(LinkBoardSolution, StuckBoardIsReshuffledUntilAPairLinks) {
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        CoreLogCapture log;
        LinkBoard board;
        // Both pairs sit on diagonals: no link of two corners exists.
        BoardPicture::Load(board, {"AB", "BA"});
        // Makes sure the start really is stuck; otherwise CheckSolution could succeed without
        // shuffling and the test would show nothing.
        ASSERT_FALSE(board.GetFirstMatchSlotsSolution().has_value());
        NxaUtils::MyRandom::SetSeed(seed);
        ASSERT_TRUE(board.CheckSolution());
        EXPECT_GE(log.Count(Level::Info, kReshuffleLine), 1);
        // Every captured line must be the reshuffle line, so no warning or error slipped in.
        EXPECT_EQ(log.Count(Level::Info, kReshuffleLine), static_cast<int>(log.lines.size()));

        const auto& hint = board.lastMatchableFirstSlots();
        ASSERT_TRUE(hint.has_value());
        ILinkSlot* a = (*hint)[0];
        ILinkSlot* b = (*hint)[1];
        EXPECT_NE(a, b);
        EXPECT_EQ(a->GetMatchId(), b->GetMatchId());
        ExpectPositionsCurrent(board);
        // The hint is confirmed through Match, using two loose tiles that carry nothing but the
        // grid positions of the hinted slots.
        FakeChess from, to;
        from.position = a->GridPosition();
        to.position = b->GridPosition();
        std::vector<Vector2Int> path;
        EXPECT_TRUE(board.Match(&from, &to, path));
        // Neither the reshuffling nor Match takes tiles off the board: all four ids are still
        // there.
        EXPECT_EQ(Ids(board), (std::multiset<int>{'A', 'A', 'B', 'B'}));
    }
}

// With one tile or none left no shuffle can help, so CheckSolution has to stop at its limit and
// return false. The stored hint then still names slots that have been emptied, so a caller must
// look at the return value before using it.
TEST(LinkBoardSolution, BoardWithoutAPossibleMoveGivesUpAfterAThousandShufflesAndKeepsTheOldHint) {
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        LinkBoard board;
        BoardPicture::Load(board, {"AB", "AB"});
        ASSERT_TRUE(board.CheckSolution());
        // Taken by value, so the later comparison is against the old hint and not against the
        // board's own field.
        const auto hint = board.lastMatchableFirstSlots();
        // Take tiles away until `keep` are left.
        std::vector<ILinkSlot*> slots = board.GetSlots(false);
        for (std::size_t i = static_cast<std::size_t>(keep); i < slots.size(); ++i) slots[i]->SetEmpty();

        CoreLogCapture log;
        EXPECT_FALSE(board.CheckSolution());
        EXPECT_EQ(log.Count(Level::Info, kReshuffleLine), LinkBoard::MaxSolutionAttempts);
        // One line per attempt and nothing more: giving up adds no message of its own.
        EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(LinkBoard::MaxSolutionAttempts));
        EXPECT_EQ(board.lastMatchableFirstSlots(), hint);
        EXPECT_EQ(static_cast<int>(board.GetSlots(false).size()), keep);
        ExpectPositionsCurrent(board);
    }
}

// Every dealt board with tiles left holds a linkable hint pair, and no pair earlier in the search
// order links (checked with the breadth-first reference, not with the board's own search).
TEST(LinkBoardSolution, DealtBoardsAreNeverStuck) {
    // This generator shapes the test boards, while the two seeded below serve the code under test.
    // With all three fixed, a failing trial comes back on the next run.
    std::mt19937 rng(77);
    NxaUtils::PlatformRandom::SetSeed(77);
    NxaUtils::MyRandom::SetSeed(77);
    int reshuffled = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        // Small full boards with few ids get stuck often; the rest are the editor's range.
        const bool small = trial % 3 == 0;
        // Every third trial, 667 of the 2000, is a full 2x2 board dealt from two ids, where a
        // diagonal deal is likely.
        const int w = small ? 2 : std::uniform_int_distribution<int>(2, 10)(rng);
        const int h = small ? 2 : std::uniform_int_distribution<int>(2, 16)(rng);
        const double fill = small ? 1.0 : std::uniform_real_distribution<double>(0.2, 1.0)(rng);
        const int pairs = small ? 2 : std::uniform_int_distribution<int>(1, 28)(rng);
        std::string text = std::to_string(w) + "x" + std::to_string(h) + ":";
        std::bernoulli_distribution tile(fill);
        for (int i = 0; i < w * h; ++i) text += tile(rng) ? '1' : '0';
        SCOPED_TRACE(text + " pairs " + std::to_string(pairs));

        CoreLogCapture log;
        LinkBoard board;
        ASSERT_TRUE(board.Init(text, pairs, {1, 1}, {0, 0}));
        // Counts boards that needed a reshuffle, not the shuffles themselves, since one board may
        // take several.
        reshuffled += log.Count(Level::Info, kReshuffleLine) > 0 ? 1 : 0;
        std::map<int, int> counts;
        for (const ILinkSlot* slot : board.GetSlots(false)) ++counts[slot->GetMatchId()];
        // An id with an odd count would leave a tile that can never be paired off.
        for (auto [id, count] : counts) ASSERT_EQ(count % 2, 0) << "id " << id;

        const std::vector<ILinkSlot*> slots = board.GetSlots(false);
        // A sparse board can be drawn with no tile or just one, and a single tile is dropped when
        // dealing. No pair exists then, so there must be no hint and the remaining checks do not
        // apply.
        if (slots.size() < 2) {
            EXPECT_FALSE(board.lastMatchableFirstSlots().has_value());
            continue;
        }
        ExpectPositionsCurrent(board);
        const auto& hint = board.lastMatchableFirstSlots();
        ASSERT_TRUE(hint.has_value());
        ILinkSlot* a = (*hint)[0];
        ILinkSlot* b = (*hint)[1];
        ASSERT_NE(a, b);
        ASSERT_FALSE(a->IsEmpty());
        ASSERT_FALSE(b->IsEmpty());
        ASSERT_EQ(a->GetMatchId(), b->GetMatchId());
        // The search passes over enclosed slots as the first of a pair, so the hint may not start
        // with one.
        ASSERT_FALSE(Enclosed(board, a));

        // Taken after Init, so the reference sees the final layout, including any reshuffle.
        const auto occupied = Occupancy(board);
        ReferenceLinkSearch ref(occupied);
        ASSERT_TRUE(ref.Links(a->GridPosition(), b->GridPosition()));
        const auto aAt = std::find(slots.begin(), slots.end(), a);
        const auto bAt = std::find(slots.begin(), slots.end(), b);
        // Each slot before the hint's first one must have no partner it links to, or the search
        // should have stopped there.
        for (auto first = slots.begin(); first != aAt; ++first) {
            // Enclosed slots are left out because they may well link and still be passed over, as
            // the A at (1,1) is in the "enclosed first slot" case above.
            if (Enclosed(board, *first)) continue;
            for (ILinkSlot* other : slots) {
                if (other == *first || other->GetMatchId() != (*first)->GetMatchId()) continue;
                ASSERT_FALSE(ref.Links((*first)->GridPosition(), other->GridPosition()))
                    << "earlier pair " << (*first)->GridPosition() << " " << other->GridPosition();
            }
        }
        // The second slot must be the first in walk order that links to a. The scan starts at the
        // very beginning and not after a, because the partner may come earlier than a in the walk.
        for (auto other = slots.begin(); other != bAt; ++other) {
            if (*other == a || (*other)->GetMatchId() != a->GetMatchId()) continue;
            ASSERT_FALSE(ref.Links(a->GridPosition(), (*other)->GridPosition()));
        }
    }
    // The reshuffle path must have been taken for the run to show it ends unstuck.
    EXPECT_GT(reshuffled, 40);
}

// The picture has twelve tiles, two of each id, and four holes. Shuffling with true may change
// which tile sits where, but the holes must stay in place.
TEST(LinkBoardSolution, ShuffleKeepingTheLayoutPermutesTilesOverTheOccupiedCells) {
    const Picture picture = {"A.BC", "D.EA", ".FBC", "DE.F"};
    std::set<Picture> outcomes;
    for (int seed = 0; seed < 10; ++seed) {
        LinkBoard board;
        BoardPicture::Load(board, picture);
        const auto holes = EmptyCells(board);
        const auto ids = Ids(board);
        NxaUtils::MyRandom::SetSeed(seed);
        board.ShuffleData(true);
        EXPECT_EQ(EmptyCells(board), holes);
        EXPECT_EQ(Ids(board), ids);
        ExpectPositionsCurrent(board);
        outcomes.insert(BoardPicture::Render(board));

        // The same seed gives the same arrangement: a level replays the same.
        LinkBoard again;
        BoardPicture::Load(again, picture);
        // The first shuffle has drawn from the shared generator, so the seed must be set again
        // before the second board is shuffled.
        NxaUtils::MyRandom::SetSeed(seed);
        again.ShuffleData(true);
        EXPECT_EQ(BoardPicture::Render(again), BoardPicture::Render(board));
    }
    // Ten seeds must give at least six different pictures, so a shuffle that ignores the generator
    // or does nothing fails.
    EXPECT_GT(outcomes.size(), 5u);
}

// With false the empty slot is shuffled along with the tiles, so the hole itself can move while
// the 24 tiles are kept.
TEST(LinkBoardSolution, ShuffleOverTheWholeGridMovesHolesAndTiles) {
    // 5x5, full but for the centre.
    const Picture picture = {"ABCDE", "FGHIJ", "KL.MN", "OPQRS", "TUVWX"};
    bool centreFilled = false, holeInsideMoved = false;
    for (int seed = 0; seed < 10; ++seed) {
        LinkBoard board;
        BoardPicture::Load(board, picture);
        NxaUtils::MyRandom::SetSeed(seed);
        board.ShuffleData(false);
        EXPECT_EQ(Ids(board).size(), 24u);
        ExpectPositionsCurrent(board);
        const auto holes = EmptyCells(board);
        ASSERT_EQ(holes.size(), 1u);
        const Vector2Int hole{holes.begin()->first, holes.begin()->second};
        // Collected over all seeds, since a single shuffle may leave the hole in the centre.
        centreFilled |= hole != Vector2Int{2, 2};
        // Asks for a hole in another inner cell, x and y from 1 to 3. A hole at (1,3) sets both
        // flags, one at (0,2) just the first, so a shuffle reaching no inner cell but the centre
        // would fail.
        holeInsideMoved |= hole != Vector2Int{2, 2} && hole.x > 0 && hole.x < 4 && hole.y > 0 && hole.y < 4;
    }
    EXPECT_TRUE(centreFilled);
    EXPECT_TRUE(holeInsideMoved);
}

TEST(LinkBoardSolution, HammerPairIsARandomTileAndTheFirstOtherOfItsIdInWalkOrder) {
    {
        LinkBoard board;
        BoardPicture::Load(board, {"3.3", "..3", "3.."});
        // The four tiles come as (0,0), (0,2), (2,1), (2,2).
        const std::vector<ILinkSlot*> threes = board.GetSlots(false);  // walk order
        std::set<ILinkSlot*> firsts;
        for (int seed = 0; seed < 60; ++seed) {
            NxaUtils::MyRandom::SetSeed(seed);
            const auto pair = board.GetSameMatchIdSlots(false);
            ASSERT_TRUE(pair.has_value());
            firsts.insert((*pair)[0]);
            // The partner search starts from the beginning of the walk and skips the chosen tile.
            // The result is therefore the first three, or the second when the first was the one
            // chosen.
            EXPECT_EQ((*pair)[1], (*pair)[0] == threes[0] ? threes[1] : threes[0]);
        }
        // Over the 60 seeds each of the four tiles must have been chosen at least once.
        EXPECT_EQ(firsts, std::set<ILinkSlot*>(threes.begin(), threes.end()));
    }
    {
        // Only ids below 2 may start the pair when items are to be matched.
        LinkBoard board;
        BoardPicture::Load(board, {"abc", "abc"});
        const std::map<char, int> ids = {{'a', 0}, {'b', 1}, {'c', 5}};
        // The picture's letters have codes far above 2, so the ids are replaced here by column: 0,
        // 1 and 5.
        board.Walk([&](ILinkSlot* slot, int x, int) { slot->SetMatchId(ids.at(static_cast<char>('a' + x))); }, false);
        for (int seed = 0; seed < 30; ++seed) {
            NxaUtils::MyRandom::SetSeed(seed);
            const auto pair = board.GetSameMatchIdSlots(true);
            ASSERT_TRUE(pair.has_value());
            EXPECT_LT((*pair)[0]->GetMatchId(), 2);
            EXPECT_EQ((*pair)[1]->GetMatchId(), (*pair)[0]->GetMatchId());
            // Each id fills exactly one column, so the partner is the other tile of the same
            // column.
            EXPECT_EQ((*pair)[1]->GridPosition().x, (*pair)[0]->GridPosition().x);
            EXPECT_NE((*pair)[1], (*pair)[0]);
        }
    }
    struct Absent {
        const char* name;
        Picture board;
        bool matchItemBlock;
    };
    // In the last case pairs do exist, but 'A' and 'B' are ids 65 and 66, so with matchItemBlock
    // set none of them may start one.
    for (const Absent& c : {Absent{"one tile", {"A.", ".."}, false}, Absent{"lone id", {"A", "B"}, false},
                            Absent{"no ids below 2", {"AB", "AB"}, true}}) {
        SCOPED_TRACE(c.name);
        LinkBoard board;
        BoardPicture::Load(board, c.board);
        // The start is random, so several seeds are tried before taking the absence as given.
        for (int seed = 0; seed < 5; ++seed) {
            NxaUtils::MyRandom::SetSeed(seed);
            EXPECT_FALSE(board.GetSameMatchIdSlots(c.matchItemBlock).has_value());
        }
    }
}
