#include "economy/data/RedpacketData.h"

namespace NxaNative::RedPacket {

int RedpacketData::GetQuestStep(int id) const {
    if (id < 0 || id >= static_cast<int>(questStep.size())) return 0;
    return questStep[id];
}

bool RedpacketData::FitQuestSteps() {
    const size_t count = RedpacketConfig::Quests.size();
    if (questStep.size() == count) return false;
    questStep.resize(count, 0);
    return true;
}

}  // namespace NxaNative::RedPacket
