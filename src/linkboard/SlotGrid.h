#pragma once

#include <vector>

#include "linkboard/ILinkSlot.h"

namespace LinkSystem {

// The board grid, slotList[x][y]: x the column from the left, y the row from the bottom.
using SlotGrid = std::vector<std::vector<ILinkSlot*>>;

}  // namespace LinkSystem
