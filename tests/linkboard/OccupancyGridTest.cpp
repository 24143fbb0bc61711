#include "linkboard/OccupancyGrid.h"

#include <gtest/gtest.h>

#include <random>

using LinkSystem::OccupancyGrid;

namespace {

// For rows 2 and 5 this reads rows 3 and 4. Equal or adjacent rows leave nothing to read and count
// as clear.
bool ColumnByCells(const OccupancyGrid& g, int x, int y1, int y2) {
    for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
        if (!g.IsFree(x, y)) return false;
    return true;
}

bool RowByCells(const OccupancyGrid& g, int y, int x1, int x2) {
    for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
        if (!g.IsFree(x, y)) return false;
    return true;
}

}  // namespace

// Line tests answer from bit masks on boards up to 62 cells a side and by scanning cells beyond;
// both must agree with the cells themselves, ring included.
TEST(OccupancyGrid, LineTestsAgreeWithTheCells) {
    // The fixed seed makes a failure repeatable. 62 is the last side length answered by masks; 70
    // and 80 force the cell scan, once for rows and once for columns.
    std::mt19937 rng(5);
    for (auto [w, h] : {std::pair{10, 16}, std::pair{1, 1}, std::pair{62, 3}, std::pair{70, 2}, std::pair{2, 80}}) {
        OccupancyGrid g;
        g.Reset(w, h);
        std::bernoulli_distribution tile(0.3);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (tile(rng)) g.SetOccupied(x, y);
        for (int x = -1; x <= w; ++x) {
            EXPECT_TRUE(g.IsFree(x, -1));
            EXPECT_TRUE(g.IsFree(x, h));
        }
        // Both bounds are inclusive, so the ends also fall on the ring at -1, w and h.
        std::uniform_int_distribution<int> px(-1, w), py(-1, h);
        for (int i = 0; i < 2000; ++i) {
            const int x = px(rng), y = py(rng), a = py(rng), b = px(rng);
            ASSERT_EQ(g.ColumnClear(x, y, a), ColumnByCells(g, x, y, a))
                << w << "x" << h << " col " << x << " " << y << ".." << a;
            ASSERT_EQ(g.RowClear(y, x, b), RowByCells(g, y, x, b))
                << w << "x" << h << " row " << y << " " << x << ".." << b;
        }
    }
}

// The range masks of a sealed grid are the OR of the lines they span, and a cell set after the
// seal drops them rather than leave them stale.
TEST(OccupancyGrid, SealedRangeMasksAreTheOrOfTheirLines) {
    std::mt19937 rng(9);
    for (auto [w, h] : {std::pair{10, 16}, std::pair{1, 1}, std::pair{62, 3}, std::pair{4, 62}}) {
        OccupancyGrid g;
        g.Reset(w, h);
        std::bernoulli_distribution tile(0.4);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (tile(rng)) g.SetOccupied(x, y);
        EXPECT_FALSE(g.sealed());
        g.Seal();
        ASSERT_TRUE(g.sealed());
        for (int x0 = -1; x0 <= w; ++x0)
            for (int x1 = x0; x1 <= w; ++x1) {
                std::uint64_t expected = 0;
                for (int x = x0; x <= x1; ++x) expected |= g.ColumnMask(x);
                ASSERT_EQ(g.ColumnsMask(x0, x1), expected) << w << "x" << h << " columns " << x0 << ".." << x1;
            }
        for (int y0 = -1; y0 <= h; ++y0)
            for (int y1 = y0; y1 <= h; ++y1) {
                std::uint64_t expected = 0;
                for (int y = y0; y <= y1; ++y) expected |= g.RowMask(y);
                ASSERT_EQ(g.RowsMask(y0, y1), expected) << w << "x" << h << " rows " << y0 << ".." << y1;
            }
        g.SetOccupied(0, 0);
        EXPECT_FALSE(g.sealed());
    }
    OccupancyGrid big;  // past 62 a side there are no masks to seal
    big.Reset(70, 2);
    big.Seal();
    EXPECT_FALSE(big.sealed());
}
