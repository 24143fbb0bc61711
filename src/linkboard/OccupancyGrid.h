#pragma once

#include <cstdint>
#include <vector>

namespace LinkSystem {

// Flat occupancy of a W × H board plus its one-cell outer ring, which always reads free. The link
// search runs over this instead of asking every slot, so a query touches one byte per cell.
class OccupancyGrid {
public:
    OccupancyGrid() { Reset(0, 0); }

    // Every cell free.
    void Reset(int width, int height);
    void SetOccupied(int x, int y) { cells_[Index(x, y)] = 1; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Valid for x in [-1, W] and y in [-1, H].
    bool IsFree(int x, int y) const { return cells_[Index(x, y)] == 0; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>((x + 1) * stride_ + (y + 1)); }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 2;
    std::vector<std::uint8_t> cells_;
};

}  // namespace LinkSystem
