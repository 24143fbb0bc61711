#include "economy/data/LotteryData.h"

namespace NxaNative::RedPacket {
namespace {

void Build(std::vector<LotteryStage>& list, const LotteryData::Weights& weights) {
    list.clear();
    for (int i = 0; i < LotteryData::StageCount; ++i) {
        list.push_back(LotteryStage{i, LotteryData::IntConvertToEnum(i), weights[i]});
    }
}

}  // namespace

void LotteryData::Init() {
    Build(LotteryStageCache_Init, InitProbility);
    Build(LotteryStageCache_Phone60, Phone60Probility);
    Build(LotteryStageCache_Phone95, Phone95Probility);
    Build(LotteryStageCache_Cash90, Cash90Probility);
}

PropKind LotteryData::IntConvertToEnum(int i) {
    if (i < static_cast<int>(PropKind::HB_03) || i > static_cast<int>(PropKind::Phone_3)) return PropKind::None;
    return static_cast<PropKind>(i);
}

}  // namespace NxaNative::RedPacket
