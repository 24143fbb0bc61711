#include "linkboard/LinkSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "linkboard/ILinkChess.h"
#include "linkboard/OccupancyGrid.h"

namespace LinkSystem {
namespace {

using Vector2Int = NxaUtils::Vector2Int;
constexpr Vector2Int kError = LinkSearch::ERROR_VALUE;

// Cells of a slot grid: outside the grid, absent or empty reads free.
class SlotView {
public:
    explicit SlotView(const SlotGrid& grid)
        : grid_(grid),
          width_(static_cast<int>(grid.size())),
          height_(grid.empty() ? 0 : static_cast<int>(grid[0].size())) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool IsFree(int x, int y) const {
        if (LinkSearch::IsOverRangeBoard(grid_, x, y)) return true;
        const auto& column = grid_[static_cast<std::size_t>(x)];
        if (static_cast<std::size_t>(y) >= column.size()) return true;
        const ILinkSlot* slot = column[static_cast<std::size_t>(y)];
        return slot == nullptr || slot->IsEmpty();
    }
    bool ColumnClear(int x, int y1, int y2) const {
        const int hi = std::max(y1, y2);
        for (int y = std::min(y1, y2) + 1; y < hi; ++y) {
            if (!IsFree(x, y)) return false;
        }
        return true;
    }
    bool RowClear(int y, int x1, int x2) const {
        const int hi = std::max(x1, x2);
        for (int x = std::min(x1, x2) + 1; x < hi; ++x) {
            if (!IsFree(x, y)) return false;
        }
        return true;
    }

private:
    const SlotGrid& grid_;
    int width_;
    int height_;
};

// Both end points are left unexamined, so neighbours and a cell with itself always pass.
// Inlined: the search runs them a few dozen times per query.
template <typename View>
[[gnu::always_inline]] inline bool Straight(const View& view, Vector2Int a, Vector2Int b, bool ignoreBlock) {
    if (a.x != b.x && a.y != b.y) return false;
    if (ignoreBlock) return true;
    return a.x == b.x ? view.ColumnClear(a.x, a.y, b.y) : view.RowClear(a.y, a.x, b.x);
}

// The corner keeping the start's column is always tried first.
template <typename View>
[[gnu::always_inline]] inline Vector2Int OneCorner(const View& view, Vector2Int src, Vector2Int dest,
                                                   bool ignoreBlock) {
    if (src.x == dest.x || src.y == dest.y) return kError;
    Vector2Int corner{src.x, dest.y};
    if ((ignoreBlock || view.IsFree(corner.x, corner.y)) && Straight(view, src, corner, false) &&
        Straight(view, corner, dest, false)) {
        return corner;
    }
    corner = {dest.x, src.y};
    if (!ignoreBlock && !view.IsFree(corner.x, corner.y)) return kError;
    if (Straight(view, src, corner, ignoreBlock) && Straight(view, corner, dest, ignoreBlock)) return corner;
    return kError;
}

// Walks one ray out of src, nearest point first; an occupied cell ends it, the ring cell is its
// last candidate.
template <int DX, int DY, typename View>
bool Ray(const View& view, Vector2Int src, Vector2Int dest, int limit, LinkSearch::Corners& corners) {
    for (Vector2Int p{src.x + DX, src.y + DY};; p = {p.x + DX, p.y + DY}) {
        const int along = DX != 0 ? p.x : p.y;
        if (DX + DY > 0 ? along > limit : along < limit) return false;
        if (!view.IsFree(p.x, p.y)) return false;
        const Vector2Int q = OneCorner(view, p, dest, false);
        if (q != kError) {
            corners.count = 2;
            corners.points = {p, q};
            return true;
        }
    }
}

template <typename View>
bool TwoCorners(const View& view, Vector2Int src, Vector2Int dest, bool ignoreBlock, LinkSearch::Corners& corners) {
    const int w = view.width(), h = view.height();
    if (w <= 0) return false;
    // A coordinate equal to the width or height passes: the ring above and right of the board.
    if (src.x < 0 || src.y < 0 || dest.x < 0 || dest.y < 0) return false;
    if (src.x > w || dest.x > w || src.y > h || dest.y > h) return false;

    if (Straight(view, src, dest, ignoreBlock)) {
        corners.count = 0;
        return true;
    }
    const Vector2Int c = OneCorner(view, src, dest, ignoreBlock);
    if (c != kError) {
        corners.count = 1;
        corners.points[0] = c;
        return true;
    }
    return Ray<0, 1>(view, src, dest, h, corners) || Ray<0, -1>(view, src, dest, -1, corners) ||
           Ray<1, 0>(view, src, dest, w, corners) || Ray<-1, 0>(view, src, dest, -1, corners);
}

// Bit-mask form of the two-corner rays over an occupancy grid; a line index is a coordinate + 1.
namespace masks {

using Mask = std::uint64_t;

// Bits strictly between indexes a and b (both below 64); none when they are neighbours or equal.
inline Mask Between(int a, int b) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    return ((Mask{1} << hi) - 1) & ~((Mask{2} << lo) - 1);
}

// The free cells met walking up from index i until an occupied one or past index n - 1 (n <= 64).
// Without branches: the lowest occupied bit above i, less one, is every bit below it.
inline Mask FreeAbove(Mask line, int i, int n) {
    const Mask upFrom = ~((Mask{2} << i) - 1);
    const Mask above = line & upFrom;
    return ((above & (Mask{0} - above)) - 1) & upFrom & (~Mask{0} >> (64 - n));
}

// The free cells met walking down from index i until an occupied one or past index 0.
inline Mask FreeBelow(Mask line, int i) {
    const Mask downFrom = (Mask{1} << i) - 1;
    const int stop = 64 - std::countl_zero(line & downFrom);  // one past the highest occupied, or 0
    return downFrom & ~((Mask{1} << stop) - 1);
}

}  // namespace masks

// A ray point p = (src.x, y) of the up and down rays succeeds through the corner (dest.x, y) when
// the whole row y from src.x to dest.x is free and the end's column is free from y to the end. Its
// other corner, (src.x, dest.y), never succeeds once the straight and one-corner tests failed, so
// it is not probed; the right and left rays likewise need only (x, dest.y). Each ray becomes one
// mask of its free points and one of the rows (columns) that reach the end, so the nearest
// success is a count of zeros; the rows that some column between the two blocks are one load of
// the grid's range masks.
bool MaskTwoCorners(const OccupancyGrid& g, Vector2Int src, Vector2Int dest, LinkSearch::Corners& corners) {
    using masks::Mask;
    const int w = g.width(), h = g.height();
    // The rays in their order: up, down, right, left; nearest point first along each.
    if (src.x != dest.x) {
        const int sy = src.y + 1, dy = dest.y + 1;
        const Mask column = g.ColumnMask(src.x);
        const Mask up = masks::FreeAbove(column, sy, h + 2), down = masks::FreeBelow(column, sy);
        if ((up | down) != 0) {
            const Mask end = g.ColumnMask(dest.x);
            const Mask blocked = g.ColumnsMask(std::min(src.x, dest.x), std::max(src.x, dest.x));
            const Mask open = (masks::FreeAbove(end, dy, h + 2) | masks::FreeBelow(end, dy)) & ~blocked;
            int row = -1;
            if (const Mask hit = up & open; hit != 0)
                row = std::countr_zero(hit);
            else if (const Mask low = down & open; low != 0)
                row = 63 - std::countl_zero(low);
            if (row >= 0) {
                corners.count = 2;
                corners.points = {Vector2Int{src.x, row - 1}, Vector2Int{dest.x, row - 1}};
                return true;
            }
        }
    }
    if (src.y != dest.y) {
        const int sx = src.x + 1, dx = dest.x + 1;
        const Mask row = g.RowMask(src.y);
        const Mask right = masks::FreeAbove(row, sx, w + 2), left = masks::FreeBelow(row, sx);
        if ((right | left) != 0) {
            const Mask end = g.RowMask(dest.y);
            const Mask blocked = g.RowsMask(std::min(src.y, dest.y), std::max(src.y, dest.y));
            const Mask open = (masks::FreeAbove(end, dx, w + 2) | masks::FreeBelow(end, dx)) & ~blocked;
            int column = -1;
            if (const Mask hit = right & open; hit != 0)
                column = std::countr_zero(hit);
            else if (const Mask low = left & open; low != 0)
                column = 63 - std::countl_zero(low);
            if (column >= 0) {
                corners.count = 2;
                corners.points = {Vector2Int{column - 1, src.y}, Vector2Int{column - 1, dest.y}};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool LinkSearch::IsOverRangeBoard(const SlotGrid& dataList, int x, int y) {
    if (x < 0 || y < 0 || dataList.empty()) return true;
    return x >= static_cast<int>(dataList.size()) || y >= static_cast<int>(dataList[0].size());
}

bool LinkSearch::MatchBlock(const SlotGrid& dataList, Vector2Int srcPt, Vector2Int destPt, bool ignoreBlock) {
    return Straight(SlotView(dataList), srcPt, destPt, ignoreBlock);
}

NxaUtils::Vector2Int LinkSearch::MatchBlockOne(const SlotGrid& dataList, Vector2Int srcPt, Vector2Int destPt,
                                               bool ignoreBlock) {
    return OneCorner(SlotView(dataList), srcPt, destPt, ignoreBlock);
}

std::optional<std::vector<NxaUtils::Vector2Int>> LinkSearch::MatchBlockTwo(const SlotGrid& dataList, Vector2Int srcPt,
                                                                           Vector2Int destPt, bool ignoreBlock) {
    Corners corners;
    if (!TwoCorners(SlotView(dataList), srcPt, destPt, ignoreBlock, corners)) return std::nullopt;
    return std::vector<Vector2Int>(corners.points.begin(), corners.points.begin() + corners.count);
}

bool LinkSearch::MatchBlockTwo(const SlotGrid& cellList, const ILinkChess* src, const ILinkChess* dest,
                               std::vector<Vector2Int>& result) {
    result.clear();
    if (src == nullptr || dest == nullptr) return false;
    const Vector2Int from = src->GridPosition(), to = dest->GridPosition();
    Corners corners;
    if (!TwoCorners(SlotView(cellList), from, to, false, corners)) return false;
    BuildPath(from, corners, to, result);
    return true;
}

bool LinkSearch::MatchBlockTwo(const OccupancyGrid& occupancy, Vector2Int srcPt, Vector2Int destPt, Corners& corners) {
    if (!occupancy.hasMasks() || !occupancy.sealed()) return TwoCorners(occupancy, srcPt, destPt, false, corners);
    const int w = occupancy.width(), h = occupancy.height();
    if (w <= 0) return false;
    if (srcPt.x < 0 || srcPt.y < 0 || destPt.x < 0 || destPt.y < 0) return false;
    if (srcPt.x > w || destPt.x > w || srcPt.y > h || destPt.y > h) return false;
    // The straight and one-corner tests of TwoCorners, each a few ANDs of line masks; line indexes
    // are coordinates + 1.
    using masks::Between;
    using masks::Mask;
    const int si = srcPt.x + 1, sj = srcPt.y + 1, di = destPt.x + 1, dj = destPt.y + 1;
    const Mask column = occupancy.ColumnMask(srcPt.x), row = occupancy.RowMask(srcPt.y);
    if (srcPt.x == destPt.x || srcPt.y == destPt.y) {
        const bool clear = srcPt.x == destPt.x ? (column & Between(sj, dj)) == 0 : (row & Between(si, di)) == 0;
        if (clear) {
            corners.count = 0;
            return true;
        }
    } else {
        const Mask endColumn = occupancy.ColumnMask(destPt.x), endRow = occupancy.RowMask(destPt.y);
        const Mask alongColumn = Between(sj, dj), alongRow = Between(si, di);
        // (src.x, dest.y) first: that cell and the start's column up to it, then the end's row.
        if (((column & (alongColumn | Mask{1} << dj)) | (endRow & alongRow)) == 0) {
            corners.count = 1;
            corners.points[0] = {srcPt.x, destPt.y};
            return true;
        }
        if (((row & (alongRow | Mask{1} << di)) | (endColumn & alongColumn)) == 0) {
            corners.count = 1;
            corners.points[0] = {destPt.x, srcPt.y};
            return true;
        }
    }
    return MaskTwoCorners(occupancy, srcPt, destPt, corners);
}

void LinkSearch::BuildPath(Vector2Int from, const Corners& corners, Vector2Int to, std::vector<Vector2Int>& result) {
    result.clear();
    result.push_back(from);
    result.insert(result.end(), corners.points.begin(), corners.points.begin() + corners.count);
    result.push_back(to);
}

}  // namespace LinkSystem
