#include "linkboard/OccupancyGrid.h"

namespace LinkSystem {

void OccupancyGrid::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    stride_ = height + 2;
    cells_.assign(static_cast<std::size_t>((width + 2) * stride_), 0);
}

}  // namespace LinkSystem
