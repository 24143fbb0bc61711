// The link search against an independent breadth-first reference on thousands of random boards.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "linkboard/FakeChess.h"
#include "linkboard/LinkBoard.h"
#include "linkboard/LinkSearch.h"
#include "linkboard/OccupancyGrid.h"
#include "linkboard/ReferenceLinkSearch.h"

using LinkSystem::LinkBoard;
using LinkSystem::LinkSearch;
using NxaUtils::Vector2Int;

namespace {

struct RandomBoard {
    std::string text;
    int width = 0;
    int height = 0;
};

RandomBoard MakeBoard(std::mt19937& rng) {
    RandomBoard b;
    b.width = std::uniform_int_distribution<int>(2, 10)(rng);
    b.height = std::uniform_int_distribution<int>(2, 16)(rng);
    const double fill = std::uniform_real_distribution<double>(0.2, 1.0)(rng);
    b.text = std::to_string(b.width) + "x" + std::to_string(b.height) + ":";
    std::bernoulli_distribution tile(fill);
    for (int i = 0; i < b.width * b.height; ++i) b.text += tile(rng) ? '1' : '0';
    return b;
}

std::vector<std::vector<bool>> Occupancy(const LinkBoard& board) {
    const auto& grid = board.slotList();
    std::vector<std::vector<bool>> occupied(grid.size());
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (const auto* slot : grid[x]) occupied[x].push_back(!slot->IsEmpty());
    return occupied;
}

// Start and end are the two cells, 2 to 4 points, axis-parallel steps, every crossed cell free
// and no further out than the ring.
void ExpectValidPath(const std::vector<Vector2Int>& path, Vector2Int a, Vector2Int b, const ReferenceLinkSearch& ref) {
    ASSERT_GE(path.size(), 2u);
    ASSERT_LE(path.size(), 4u);
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2Int p = path[i], q = path[i + 1];
        ASSERT_NE(p, q);
        ASSERT_TRUE(p.x == q.x || p.y == q.y) << "segment " << p << " " << q;
        const Vector2Int step{(q.x > p.x) - (q.x < p.x), (q.y > p.y) - (q.y < p.y)};
        for (Vector2Int c = p + step;; c = c + step) {
            if (c == b) break;
            ASSERT_TRUE(ref.Free(c.x, c.y)) << "crosses " << c;
            if (c == q) break;
        }
    }
}

}  // namespace

TEST(LinkSearchProperty, AgreesWithBreadthFirstReference) {
    std::mt19937 rng(20240611);
    int linked = 0, unlinked = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const RandomBoard rb = MakeBoard(rng);
        LinkBoard board;
        ASSERT_TRUE(board.InitLayout(rb.text, {1, 1}, {0, 0}));
        std::uniform_int_distribution<int> px(0, rb.width - 1), py(0, rb.height - 1);
        for (int query = 0; query < 12; ++query) {
            const Vector2Int a{px(rng), py(rng)}, b{px(rng), py(rng)};
            if (a == b) continue;
            const auto occupied = Occupancy(board);
            ReferenceLinkSearch ref(occupied);
            const bool expected = ref.Links(a, b);
            const auto corners = LinkSearch::MatchBlockTwo(board.slotList(), a, b, false);
            ASSERT_EQ(corners.has_value(), expected) << rb.text << " " << a << " " << b;

            FakeChess from, to;
            from.position = a;
            to.position = b;
            std::vector<Vector2Int> path;
            ASSERT_EQ(board.Match(&from, &to, path), expected);
            if (expected) {
                ASSERT_EQ(path.size(), corners->size() + 2);
                ExpectValidPath(path, a, b, ref);
                ++linked;
            } else {
                EXPECT_TRUE(path.empty());
                ++unlinked;
            }
            // Take a tile away now and then, so later queries see a changed board.
            if (query % 4 == 3) {
                if (auto* slot = board.slotList()[static_cast<std::size_t>(a.x)][static_cast<std::size_t>(a.y)];
                    !slot->IsEmpty())
                    slot->SetEmpty();
            }
        }
    }
    // Both outcomes must be well represented for the agreement to mean something.
    EXPECT_GT(linked, 5000);
    EXPECT_GT(unlinked, 5000);
}

// The board's search over its flat occupancy must return exactly the corners the search over the
// slots returns, for every pair of cells of the grid and its ring, since the first path in the
// fixed candidate order is the one drawn and the one kept as the hint; sealed (range masks) or not.
TEST(LinkSearchProperty, FlatSearchReturnsTheSameCornersAsTheSlotSearch) {
    std::mt19937 rng(77);
    int twoCorners = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const RandomBoard rb = MakeBoard(rng);
        LinkBoard board;
        ASSERT_TRUE(board.InitLayout(rb.text, {1, 1}, {0, 0}));
        LinkSystem::OccupancyGrid occupancy;
        occupancy.Reset(rb.width, rb.height);
        const auto occupied = Occupancy(board);
        for (int x = 0; x < rb.width; ++x)
            for (int y = 0; y < rb.height; ++y)
                if (occupied[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) occupancy.SetOccupied(x, y);
        // Every other board sealed: the range masks the board uses, and the line-by-line form.
        if (trial % 2 == 0) occupancy.Seal();
        for (int ax = -1; ax <= rb.width; ++ax)
            for (int ay = -1; ay <= rb.height; ++ay)
                for (int bx = 0; bx <= rb.width; ++bx)
                    for (int by = 0; by <= rb.height; ++by) {
                        const Vector2Int a{ax, ay}, b{bx, by};
                        const auto expected = LinkSearch::MatchBlockTwo(board.slotList(), a, b, false);
                        LinkSearch::Corners corners;
                        const bool found = LinkSearch::MatchBlockTwo(occupancy, a, b, corners);
                        ASSERT_EQ(found, expected.has_value()) << rb.text << " " << a << " " << b;
                        if (!found) continue;
                        ASSERT_EQ(
                            std::vector<Vector2Int>(corners.points.begin(), corners.points.begin() + corners.count),
                            *expected)
                            << rb.text << " " << a << " " << b;
                        twoCorners += corners.count == 2 ? 1 : 0;
                    }
    }
    EXPECT_GT(twoCorners, 10000);
}
