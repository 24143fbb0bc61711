#pragma once

#include "economy/data/PropKind.h"

namespace NxaNative::RedPacket {

// One prize entry of a probability table.
struct LotteryStage {
    int ID = 0;
    PropKind propKind = PropKind::None;
    // Weight in percent; a table's weights sum to 100.
    int probability = 0;
};

}  // namespace NxaNative::RedPacket
