#pragma once

#include <array>
#include <vector>

#include "economy/data/LotteryStage.h"
#include "economy/data/PropKind.h"

namespace NxaNative::RedPacket {

// The lottery's four probability tables. The wheel picks one by the player's bar levels.
class LotteryData {
public:
    static constexpr int StageCount = 8;
    using Weights = std::array<int, StageCount>;

    // Indexed by PropKind value: HB_03, Phone_5, MassCoin, HB_10, Phone_1, HB_5, HB_1, Phone_3.
    static constexpr Weights InitProbility = {23, 5, 27, 1, 23, 5, 9, 7};
    static constexpr Weights Phone60Probility = {27, 2, 30, 1, 23, 5, 9, 3};
    static constexpr Weights Phone95Probility = {42, 0, 43, 1, 0, 5, 9, 0};
    static constexpr Weights Cash90Probility = {0, 5, 68, 0, 20, 0, 0, 7};

    static inline std::vector<LotteryStage> LotteryStageCache_Init;
    static inline std::vector<LotteryStage> LotteryStageCache_Phone60;
    static inline std::vector<LotteryStage> LotteryStageCache_Phone95;
    static inline std::vector<LotteryStage> LotteryStageCache_Cash90;

    // Builds the four lists. Runs at start-up; a second call builds them afresh rather than
    // appending a second set.
    static void Init();
    // None for a value no prize has.
    static PropKind IntConvertToEnum(int i);
};

}  // namespace NxaNative::RedPacket
