#pragma once

#include <string_view>

#include "economy/manager/EconomyRunState.h"
#include "economy/wechat/WeChatData.h"
#include "economy/wechat/WithDrawMissionData.h"

namespace NxaNative::Ads {

// Holds the wallet account record and the withdrawal tasks the economy's start-up receives.
class WeChatDataManager {
public:
    static constexpr const char* kStoreKey = "weChat_data";

    static inline WeChatData& weChatData = RedPacket::EconomyRunState::current.weChatData;
    static inline WithDrawMissionData& withDrawMissionData = RedPacket::EconomyRunState::current.withDrawMissionData;

    // At start-up: the stored account replaces the blank one when it parses.
    static void Init();
    static void SaveData();
    // Takes the task list from a task-state answer; false (list kept) when the text holds none.
    static bool ReplaceMissions(std::string_view json);
};

}  // namespace NxaNative::Ads
