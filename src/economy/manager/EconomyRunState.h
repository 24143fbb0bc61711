#pragma once
// What the economy keeps for one run of the game. Each default is written here once: a new run
// assigns a fresh value. The classes reach the fields under their own names, bound to this value.
#include "economy/data/RedpacketData.h"
#include "economy/wechat/WeChatData.h"
#include "economy/wechat/WithDrawMissionData.h"

namespace NxaNative::RedPacket {

struct EconomyRunState {
    // RedpacketManager
    RedpacketData redpacketData;
    bool firstPopDailyFlag = false;

    // WeChatDataManager
    Ads::WeChatData weChatData;
    Ads::WithDrawMissionData withDrawMissionData;

    static EconomyRunState current;
};

inline EconomyRunState EconomyRunState::current;

}  // namespace NxaNative::RedPacket
