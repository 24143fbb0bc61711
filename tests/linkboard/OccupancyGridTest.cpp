/*
 * Compares the grid's fast row and column tests with plain cell-by-cell scans on randomly filled
 * boards. Both look only at the cells strictly between the two ends, given in either order.
 */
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
