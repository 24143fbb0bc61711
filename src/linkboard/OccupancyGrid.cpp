/*
 * Fills and scans the grid behind the link search. Use runs in the order Reset, SetOccupied per
 * taken cell, Seal; bytes and masks are written together so that both answer alike.
 */
#include "linkboard/OccupancyGrid.h"

namespace LinkSystem {

void OccupancyGrid::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    stride_ = height + 2;
    cells_.assign(static_cast<std::size_t>((width + 2) * stride_), 0);
    // The ring adds two lines each way, so 62 cells just fit: 62 + 2 = 64 bits.
    masks_ = width + 2 <= 64 && height + 2 <= 64;
    columns_.assign(static_cast<std::size_t>(width + 2), 0);
    rows_.assign(static_cast<std::size_t>(height + 2), 0);
    sealed_ = false;
}

namespace {

// spans[lo * n + hi] = lines[lo] | ... | lines[hi] for lo <= hi.
void Spans(const std::vector<std::uint64_t>& lines, std::vector<std::uint64_t>& spans) {
    const std::size_t n = lines.size();
    spans.assign(n * n, 0);
    for (std::size_t lo = 0; lo < n; ++lo) {
        std::uint64_t acc = 0;
        for (std::size_t hi = lo; hi < n; ++hi) {
            acc |= lines[hi];
            spans[lo * n + hi] = acc;
        }
    }
}

}  // namespace

void OccupancyGrid::Seal() {
    if (!masks_) return;
    Spans(columns_, columnSpans_);
    Spans(rows_, rowSpans_);
    sealed_ = true;
}

void OccupancyGrid::SetOccupied(int x, int y) {
    cells_[Index(x, y)] = 1;
    sealed_ = false;
    if (!masks_) return;
    columns_[static_cast<std::size_t>(x + 1)] |= std::uint64_t{1} << (y + 1);
    rows_[static_cast<std::size_t>(y + 1)] |= std::uint64_t{1} << (x + 1);
}

bool OccupancyGrid::ScanColumn(int x, int lo, int hi) const {
    // Neighbouring cells give lo > hi: no pass, so clear.
    for (int y = lo; y <= hi; ++y) {
        if (!IsFree(x, y)) return false;
    }
    return true;
}

bool OccupancyGrid::ScanRow(int y, int lo, int hi) const {
    for (int x = lo; x <= hi; ++x) {
        if (!IsFree(x, y)) return false;
    }
    return true;
}

}  // namespace LinkSystem
