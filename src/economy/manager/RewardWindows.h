#pragma once

#include <memory>

#include "economy/manager/IRewardWindows.h"

namespace NxaNative::RedPacket {

// Holds the window layer the economy opens its windows through. Until one is installed every
// window reports that it cannot be opened and top messages go to the log.
class RewardWindows {
public:
    static IRewardWindows& Instance();
    // nullptr puts the window-less default back. Returns the previous one.
    static std::unique_ptr<IRewardWindows> Install(std::unique_ptr<IRewardWindows> windows);
};

}  // namespace NxaNative::RedPacket
