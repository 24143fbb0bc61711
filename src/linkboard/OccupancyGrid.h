#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace LinkSystem {

// Flat occupancy of a W × H board plus its one-cell outer ring, which always reads free. The link
// search runs over this instead of asking every slot: a cell is one byte, and every column and row
// is also a bit mask, so "nothing between these two cells" is one AND.
class OccupancyGrid {
public:
    OccupancyGrid() { Reset(0, 0); }

    // Every cell free.
    void Reset(int width, int height);
    void SetOccupied(int x, int y);
    // Once every occupied cell is set: the OR of every range of columns and of rows, so that the
    // link search asks "is any cell of these lines taken" with one load. Setting a cell after it
    // drops them until the next call.
    void Seal();

    int width() const { return width_; }
    int height() const { return height_; }
    // Valid for x in [-1, W] and y in [-1, H].
    bool IsFree(int x, int y) const { return cells_[Index(x, y)] == 0; }
    // No occupied cell strictly between (x, y1) and (x, y2); same ranges as IsFree.
    bool ColumnClear(int x, int y1, int y2) const {
        const int lo = std::min(y1, y2) + 1, hi = std::max(y1, y2) - 1;
        if (masks_) return (columns_[static_cast<std::size_t>(x + 1)] & Span(lo, hi)) == 0;
        return ScanColumn(x, lo, hi);
    }
    // No occupied cell strictly between (x1, y) and (x2, y).
    bool RowClear(int y, int x1, int x2) const {
        const int lo = std::min(x1, x2) + 1, hi = std::max(x1, x2) - 1;
        if (masks_) return (rows_[static_cast<std::size_t>(y + 1)] & Span(lo, hi)) == 0;
        return ScanRow(y, lo, hi);
    }

    // Every line fits a 64-bit mask (boards up to 62 cells a side).
    bool hasMasks() const { return masks_; }
    // Bit y + 1 set for each occupied (x, y); x in [-1, W]. Only with hasMasks().
    std::uint64_t ColumnMask(int x) const { return columns_[static_cast<std::size_t>(x + 1)]; }
    // Bit x + 1 set for each occupied (x, y); y in [-1, H]. Only with hasMasks().
    std::uint64_t RowMask(int y) const { return rows_[static_cast<std::size_t>(y + 1)]; }
    // Sealed: the OR of ColumnMask(x) for x in [x0, x1], or of RowMask(y) for y in [y0, y1];
    // ranges within [-1, W] and [-1, H], x0 <= x1.
    bool sealed() const { return sealed_; }
    std::uint64_t ColumnsMask(int x0, int x1) const {
        return columnSpans_[static_cast<std::size_t>((x0 + 1) * (width_ + 2) + x1 + 1)];
    }
    std::uint64_t RowsMask(int y0, int y1) const {
        return rowSpans_[static_cast<std::size_t>((y0 + 1) * (height_ + 2) + y1 + 1)];
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>((x + 1) * stride_ + (y + 1)); }
    // Bits lo + 1 .. hi + 1 (ring-shifted indexes) of a line; 0 when lo > hi.
    static std::uint64_t Span(int lo, int hi) {
        if (lo > hi) return 0;
        return (~std::uint64_t{0} >> (63 - (hi - lo))) << (lo + 1);
    }
    bool ScanColumn(int x, int lo, int hi) const;
    bool ScanRow(int y, int lo, int hi) const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 2;
    // Masks hold a line of up to 64 cells including the ring; larger boards scan cells instead.
    bool masks_ = true;
    std::vector<std::uint8_t> cells_;
    std::vector<std::uint64_t> columns_;  // [x + 1], bit y + 1
    std::vector<std::uint64_t> rows_;     // [y + 1], bit x + 1
    bool sealed_ = false;
    std::vector<std::uint64_t> columnSpans_;  // [(x0 + 1) * (W + 2) + x1 + 1]
    std::vector<std::uint64_t> rowSpans_;     // [(y0 + 1) * (H + 2) + y1 + 1]
};

}  // namespace LinkSystem
